#pragma once

#include "browsers/PictureTile.h"

namespace pictureboard {

/// A preview as tall as its strip. The first tap reveals a caption and a box in the corner; the second one
/// presses that box, or else flips the tile's selection, so that the list reports a pick. A tile whose
/// preview cannot be read shows its caption in a frame from the start.
class TwoTapTile : public PictureTile {
    Q_OBJECT

public:
    /// It starts with its caption hidden.
    void showItem(const QString& previewAddress, const QString& title, const QString& desc);

signals:
    void cornerTapped(int index);

protected:
    struct Look {
        double shade;              ///< The opacity of the black behind the caption and the corner box.
        Texture cornerIcon;        ///< Without one there is no corner box.
        bool cornerStays = false;  ///< After the second tap.
    };

    explicit TwoTapTile(const Look& look);

    /// For their formats and their shares of the caption's height.
    Label* titleLabel() const { return m_title; }
    Label* descLabel() const { return m_desc; }

    void layOut() override;
    void released(QPointF point) override;

private:
    void reveal();
    void conceal(bool cornerToo);

    LayoutGroup* m_caption = add<LayoutGroup>();
    Label* m_title = m_caption->add<Label>();
    Label* m_desc = m_caption->add<Label>();
    LayoutGroup* m_corner = nullptr;
    bool m_cornerStays;
    bool m_revealed = false;
    double m_captionShown = 0;  ///< From 0, out of sight, to 1; likewise the next.
    double m_cornerShown = 0;
    Job m_revealing;
};

}  // namespace pictureboard
