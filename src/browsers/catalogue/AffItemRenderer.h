#pragma once

#include "kit/lists/ItemRenderer.h"

namespace pictureboard {

/// A row of the user's own texts, with a delete icon at its end.
class AffItemRenderer : public ItemRenderer {
    Q_OBJECT

public:
    AffItemRenderer();

    std::type_index kind() const override { return typeid(ItemRenderer); }

signals:
    /// A touch began on the icon and ended on the row. It does not pick the row.
    void deleteRequested(int index);

protected:
    void tapped(QPointF point) override;

private:
    void noteWhereTouchBegan(const TouchEvent& event);

    bool m_beganOnIcon = false;
};

}  // namespace pictureboard
