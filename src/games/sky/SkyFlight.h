#pragma once

#include <QRectF>

#include <optional>
#include <vector>

namespace pictureboard {

/// The flight through the sky game's clouds, as numbers: items come towards the viewer in a simple
/// perspective, and start again far away once they have passed or left the screen.
class SkyFlight {
public:
    /// How an item shows on the screen.
    struct Sighting {
        QPointF position;
        double scale;
        double rotation = 0;
        double alpha = 1;
    };

    /// Besides the clouds there are unseen carriers, the nearest of which the element rides on. An item has
    /// left the screen when a square of kItemSize around it has, whatever size a cloud is drawn at.
    static constexpr double kItemSize = 256;

    SkyFlight(QSizeF screen, int carrierCount);

    /// Flies on by one step of the frame clock.
    void advance();
    /// Widens the view a little over the next steps, for good: everything looks smaller.
    void shortenFocalLength();
    int focalLength() const { return m_focal; }

    /// The clouds of this step, farthest first.
    const std::vector<Sighting>& clouds() const { return m_clouds; }
    /// Nothing until a carrier has been seen. In a step without one it stays as it was.
    const std::optional<Sighting>& element() const { return m_element; }

private:
    struct CloudItem {
        bool isCarrier;
        double rotation;
        QPointF offset;  ///< From the line of flight.
        double zpos = 0;
        int age = 0;                ///< In steps, since it started again.
        std::optional<QRectF> box;  ///< Where it was last seen.
    };

    void respawn(CloudItem& item) const;
    void sight(CloudItem& item);

    QRectF m_screen;
    int m_focal;
    int m_focalCount = 0;  ///< The steps in which the focal length still shrinks.
    std::vector<CloudItem> m_items;
    std::vector<Sighting> m_clouds;
    std::optional<Sighting> m_element;
};

}  // namespace pictureboard
