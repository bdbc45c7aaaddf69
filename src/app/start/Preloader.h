#pragma once

#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class ProgressBar;
class TextureAtlas;

/// What the user sees while the assets and the databases load: a random tip with its picture, and the
/// progress.
class Preloader : public LayoutGroup {
    Q_OBJECT

public:
    explicit Preloader(const TextureAtlas& tipPictures);

    /// From 0 to 1.
    void setProgress(double ratio);

private:
    void addText(const QString& text);

    ProgressBar* m_progress;
};

}  // namespace pictureboard
