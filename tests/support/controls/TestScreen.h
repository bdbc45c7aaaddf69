#pragma once

#include "support/controls/Finding.h"
#include "support/data/LoadedData.h"
#include "support/display/TestStage.h"
#include "support/platform/FakeDevice.h"
#include "theme/MyTheme.h"

namespace pictureboard {

/// What a screen needs besides its stage, and must outlive it.
struct Surroundings {
    Surroundings(QSize size, const QString& locale);
    ~Surroundings();

    LoadedData data;
    FakeDevice device;
};

/// A stage on which any screen can be tested alone: the data of a first start, the fonts, the assets and the
/// theme are loaded, and the device is a fake.
///
///     TestScreen screen({800, 480}, "ru");
///     popUps().showModal<OptionPanel>();
///     screen.tap(findText(loc("SAVE")));
class TestScreen : public Surroundings, public TestStage {
public:
    explicit TestScreen(QSize size = {1280, 800}, const QString& locale = "en");

    void saveShot(const QString& name);

private:
    MyTheme m_theme;
};

/// The smallest, the usual and the largest stage.
constexpr QSize kStageSizes[] = {{800, 480}, {1280, 800}, {2560, 1600}};

/// Writes NAME-WIDTH-EDITION.png into the folder that PICTUREBOARD_SHOTS names; nothing when it is not set.
void saveShot(StageDriver& driver, const QString& name);

}  // namespace pictureboard
