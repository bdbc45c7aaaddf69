#pragma once

#include "kit/lists/ItemRenderer.h"

namespace pictureboard {

/// The usual row: an icon, a text with a second text under it, and a mark at the end while it is selected.
class DefaultItemRenderer : public ItemRenderer {
    Q_OBJECT
public:
    DefaultItemRenderer();

    /// It takes no room while it is empty.
    void setDetail(const QString& text);
    /// For its format and width.
    Label* detailLabel() const { return m_detail; }
    void setDetailGap(double gap);
    void setSelectionMark(const Texture& texture, double textureScale = 1);

protected:
    void stateChanged() override;

private:
    LayoutGroup* m_texts;
    Label* m_detail;
    ImageLoader* m_mark;
};

}  // namespace pictureboard
