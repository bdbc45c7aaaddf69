#pragma once

#include "display/QuadBatch.h"
#include "elements/Element.h"
#include "games/sky/SkyFlight.h"

namespace pictureboard {

/// The sky game's playing field: clouds that fly towards the viewer, and among them a copy of one of the
/// board's elements at a time.
class Sky : public Container {
    Q_OBJECT

public:
    Sky(QSizeF size, const std::vector<Element*>& elements);

    /// Shows something over the clouds and under the flying element.
    template <typename T, typename... Arguments>
    T* addOverClouds(Arguments&&... arguments)
    {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...), childIndex(m_copies));
    }

    /// The copy that can be caught now, or null.
    DisplayObject* flyingElement() const;
    /// Stops the flight for good, and takes no more touches.
    void freeze();

signals:
    /// The flying element was touched.
    void hit();
    /// The clouds were touched instead.
    void missed();

private:
    void step();
    void showClouds();
    void showElement();
    /// Draws a flattened text again where it shows larger than it is drawn.
    void sharpen(Image& copy, double scale);
    void chooseElement();
    void changeElement();
    void judge(const TouchEvent& event);

    Image m_cloud;  ///< What the cloud layer is stamped with.
    SkyFlight m_flight;
    QuadBatch* m_cloudLayer;
    Container* m_copies;
    /// The texts that the flattened copies show.
    QHash<const DisplayObject*, QPointer<Element>> m_texts;
    Guard<DisplayObject> m_current;
    int m_idleSteps = 0;   ///< Since the element changed or the player touched.
    int m_pauseSteps = 0;  ///< Until the next element shows.
};

}  // namespace pictureboard
