#pragma once

#include "crop/Cutting.h"
#include "display/Container.h"

namespace pictureboard {

class FreeHandView;
class IconButton;
class RectangleView;

/// The screen on which a part is cut out of a picture, by a rectangle or by an outline, and is saved as one
/// of the user's own symbols. It disposes itself when that is done or cancelled.
class CropPanel : public Container {
    Q_OBJECT

public:
    /// It keeps only a copy that fits the screen.
    explicit CropPanel(const QImage& source);

signals:
    /// With the address of the saved file. Not for an empty cut.
    void completed(const QString& url);

private:
    double addTools();
    void addViews(QPointF center);
    void showMode(bool rectangle);
    void rotate();
    /// Work that gives what is to be saved, and that may run on any thread.
    std::function<QImage()> cutting() const;
    void save();
    void store(const QImage& cut);

    WorkingImage m_working;
    int m_quarterTurns = 0;
    Container* m_views = add<Container>();
    RectangleView* m_rectangleView = nullptr;
    FreeHandView* m_freeHandView = nullptr;
    IconButton* m_clearButton = nullptr;
    Guard<DisplayObject> m_busy;
};

}  // namespace pictureboard
