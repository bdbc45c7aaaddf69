/*
 * Turns the tutorial's tables of fractions into places, sizes and asset paths. The functions keep
 * no state and work in whatever area they are given as the stage, so their results are relative to
 * its corner.
 */
#include "tutorial/TutorialCast.h"

namespace pictureboard {
namespace {

constexpr double kCentreAboveFoot = 0.53;  ///< Of a person's height.
constexpr double kFirstScreenshotX = 0.8;  ///< Of the stage's width.
constexpr double kScreenshotPitch = 0.7;   ///< Of the stage's height.
constexpr double kCaptionAboveSpot = 0.4;  ///< Of the spot's height.

}  // namespace

QRectF personRect(const TutorialPerson& person, QSizeF picture, QSizeF stage)
{
    // On a 1000×750 stage the man is 525 high with his foot line at 735, so his centre lies at 735
    // - 278.25 = 456.75. The width follows the picture's proportions, and is 0 for an empty
    // picture.
    const double height = person.height * stage.height();
    const double width = picture.isEmpty() ? 0 : picture.width() * height / picture.height();
    const QPointF centre(person.place.x() * stage.width(),
                         person.place.y() * stage.height() - kCentreAboveFoot * height);
    return {centre - QPointF(width / 2, height / 2), QSizeF(width, height)};
}

QString symbolAddress(const QString& stem, int scale)
{
    // Stem "01_01" at scale 2 gives assets/symbols/2x/01/01_01.png: the folder is the stem's first
    // two characters.
    return QString("assets/symbols/%1x/%2/%3.png").arg(scale).arg(stem.left(2), stem);
}

QString screenshotAddress(int n, const QString& edition)
{
    // at() throws for an n outside 1 to 3.
    return QString("%1/tutorial/%2").arg(edition, kScreenshots.at(n - 1));
}

double screenshotX(int n, QSizeF stage, double gap)
{
    // The gap is added once, not per screenshot: on a 1000×750 stage with a gap of 10 the middles
    // lie at 800, 1335 and 1860.
    return kFirstScreenshotX * stage.width() + (n - 1) * kScreenshotPitch * stage.height() +
           (n > 1 ? gap : 0);
}

QSizeF spotAround(QSizeF size, double gap)
{
    return {std::round(size.width() + 2 * gap), std::round(size.height() + 2 * gap)};
}

QPointF captionAbove(const QRectF& spot, double drawnTop, double linesHeight, double gap)
{
    const double within = spot.center().y() - kCaptionAboveSpot * spot.height();
    const bool clears = within + linesHeight / 2 <= drawnTop - gap / 2;
    return {spot.center().x(), clears ? within : spot.top() - gap / 2 - linesHeight / 2};
}

}  // namespace pictureboard
