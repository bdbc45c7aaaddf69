#pragma once

#include "display/Container.h"
#include "display/Image.h"

namespace pictureboard {

/// What lies behind the board: a colour, and over it a picture, a photo or a tiled pattern.
class BoardBackground : public Container {
    Q_OBJECT

public:
    /// Shows Main::BG.
    BoardBackground();

    /// Shows a background value and remembers it as Main::BG. What was there stays until the image is ready.
    /// Without its image a picture or a photo leaves the colour to be seen, and a pattern changes nothing.
    void setBackground(const QString& value);

    /// The colour that was last chosen; black at first.
    Rgb color() const { return m_backQ->color(); }

private:
    void show(const QString& value);
    void replaceBack(std::unique_ptr<Image> back);

    Quad* m_backQ;
    Guard<Image> m_back;
    Guard<Disposable> m_load;  ///< The context of the image on its way.
};

}  // namespace pictureboard
