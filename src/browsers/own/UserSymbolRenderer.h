#pragma once

#include "browsers/PictureTile.h"

namespace pictureboard {

/// The tile of an own symbol. Once its picture has arrived it has a delete icon in the corner.
class UserSymbolRenderer : public PictureTile {
    Q_OBJECT

public:
    UserSymbolRenderer();

signals:
    void deleteTapped(int index);

protected:
    void layOut() override;
    void tapped(QPointF point) override;

private:
    Image* m_deleteIcon;
};

}  // namespace pictureboard
