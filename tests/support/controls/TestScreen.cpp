/*
 * Brings up what a screen needs and writes pictures of its stage. Surroundings is the first base,
 * so its data, fonts and assets are there before the stage is made and the theme is read, and they
 * go after both. Loading that fails ends the whole program.
 */
#include "support/controls/TestScreen.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/text/FontLibrary.h"
#include "support/platform/Waiting.h"

#include <QDir>

namespace pictureboard {
namespace {

template <typename T>
T required(const Result<T>& result)
{
    if (!result)
        qFatal("%s", qUtf8Printable(result.failure().message));
    return *result;
}

}  // namespace

Surroundings::Surroundings(QSize size, const QString& locale)
    : data(size, locale)
{
    // With a scale of 2 the icons come from assets/icons/2x.
    const QStringList folders{QString("assets/icons/%1x").arg(Main::APP_SCALE), "assets/particles"};
    required(fonts().load("assets/fonts"));
    required(await([&](QObject* context, auto done) {
        assets().load(
            folders, context, [](double) {}, done);
    }));
}

Surroundings::~Surroundings()
{
    // This body runs before the members are destroyed, so the assets go while the data and the
    // device still stand.
    assets().clear();
}

TestScreen::TestScreen(QSize size, const QString& locale)
    : Surroundings(size, locale)
    , TestStage(size)
    , m_theme(required(SkinAtlas::read()))
{
}

void TestScreen::saveShot(const QString& name)
{
    pictureboard::saveShot(*this, name);
}

void saveShot(StageDriver& driver, const QString& name)
{
    const QString folder = qEnvironmentVariable("PICTUREBOARD_SHOTS");
    if (folder.isEmpty())
        return;
    driver.settle();
    const QString file =
        QString("%1/%2-%3-%4.png").arg(folder, name, QString::number(Main::STAGE_WIDTH), Main::LOCALE);
    EXPECT_TRUE(QDir().mkpath(folder) && driver.screenshot().save(file)) << qPrintable(file);
}

}  // namespace pictureboard
