#pragma once

#include "browsers/PictureTile.h"
#include "display/time/Clock.h"

namespace pictureboard {

/// The tile of an own symbol. Shortly after its picture has arrived, or has turned out to be unreadable, it
/// has a delete icon in the corner. One whose picture cannot be read cannot be picked, only deleted.
class UserSymbolRenderer : public PictureTile {
    Q_OBJECT

public:
    UserSymbolRenderer();

signals:
    void deleteTapped(int index);

protected:
    void tapped(QPointF point) override;

private:
    Image* m_deleteIcon;
    Job m_iconArrival;
};

}  // namespace pictureboard
