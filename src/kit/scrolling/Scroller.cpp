#include "kit/scrolling/Scroller.h"

namespace pictureboard {
namespace {

constexpr double kPageTime = 0.4;
constexpr double kWheelTime = 0.2;
/// How far past an end it can be pulled, as a share of its length.
constexpr double kElasticReach = 0.4;
/// A flick of so many pages a second turns the page, however short it is.
constexpr double kPageFlickSpeed = 0.4;

}  // namespace

Scroller::Scroller(Qt::Orientation direction)
    : m_axis{direction}
    , m_bar(add<ScrollBar>(direction))
    , m_drag(new DragGesture(this, direction, [this](const Touch&) { return canScroll(); }))
{
    setSqueezable(true);
    // A touch on a content that moves, thrown or gliding on its own, stops it and picks nothing: what lies
    // under the finger now is not what the user aimed at. So does one that began while it moved and is only
    // heard after a slow frame in which it came to rest.
    m_drag->setCatchCondition(
        [this](const Touch& touch) { return m_motion.isMoving() || touch.time < m_cameToRestAt; });
    connect(m_drag, &DragGesture::started, this, [this] { m_motion.hold(); });
    connect(m_drag, &DragGesture::moved, this, [this](double distance) {
        m_motion.dragBy(-distance);
        showPosition();
    });
    connect(m_drag, &DragGesture::released, this, [this](double velocity) { release(-velocity); });
    connect(this, &DisplayObject::wheeled, this, &Scroller::turnWheel);
}

double Scroller::maxScrollPosition()
{
    validate();
    return m_motion.maximum();
}

void Scroller::scrollTo(double position, double seconds)
{
    validate();
    const double from = scrollPosition();
    m_motion.glideTo(position, seconds);
    if (scrollPosition() != from)
        m_drag->catchHeldTouch();
    animate();
}

int Scroller::page() const
{
    return qRound(std::clamp(scrollPosition(), 0.0, m_motion.maximum()) / pageLength());
}

int Scroller::pageCount()
{
    return 1 + qRound(maxScrollPosition() / pageLength());
}

void Scroller::scrollToPage(int page)
{
    scrollTo(page * pageLength(), kPageTime);
}

DisplayObject* Scroller::hitTest(QPointF point)
{
    if (!rect().contains(point))
        return nullptr;
    DisplayObject* hit = Control::hitTest(point);
    return hit ? hit : this;
}

void Scroller::setContentLength(double length)
{
    // Rounding alone must not make it scroll.
    const double hidden = length - m_axis.along(contentRect().size());
    m_motion.setRange(hidden < 1 ? 0 : hidden, kElasticReach * pageLength());
}

void Scroller::layOut()
{
    setClipRect(rect());
    setContentLength(layOutContent());
    const Anchors edge = m_axis.isHorizontal() ? Anchors{.left = 0, .right = 0, .bottom = 0}
                                               : Anchors{.top = 0, .right = 0, .bottom = 0};
    placeAnchored(m_bar, edge, size()).apply();
    animate();
}

void Scroller::release(double velocity)
{
    if (!m_snapsToPages) {
        m_motion.fling(velocity);
        return animate();
    }
    const double pages = scrollPosition() / pageLength();
    if (std::abs(velocity) < kPageFlickSpeed * pageLength())
        scrollToPage(page());
    else
        scrollToPage(static_cast<int>(velocity > 0 ? std::ceil(pages) : std::floor(pages)));
}

void Scroller::turnWheel(WheelEvent& event)
{
    // An ordinary wheel turns one way only, and has to serve strips too.
    const double along = m_axis.along(event.distance);
    const double distance = along == 0 && m_axis.isHorizontal() ? m_axis.across(event.distance) : along;
    if (!canScroll() || distance == 0 || m_drag->isDragging())
        return;
    event.stopPropagation();
    if (!m_snapsToPages)
        scrollTo(m_motion.goal() - distance, kWheelTime);
    else if (qRound(m_motion.goal() / pageLength()) == page())
        scrollToPage(page() + (distance < 0 ? 1 : -1));
}

void Scroller::animate()
{
    showPosition();
    if (!m_motion.isMoving() || m_animation.isRunning())
        return;
    m_animation = frameClock().everyFrame(this, [this](double seconds) {
        const double from = scrollPosition();
        m_motion.advance(seconds);
        // What lies under a finger that went down before the content moved is not what it aimed at.
        if (scrollPosition() != from)
            m_drag->catchHeldTouch();
        if (!m_motion.isMoving()) {
            m_animation.stop();
            m_cameToRestAt = wallClock().elapsedTime();
        }
        showPosition();
    });
}

void Scroller::showPosition()
{
    const double position = scrollPosition();
    m_pane->setPosition((contentRect().topLeft() - m_axis.point(position, 0)).toPoint());
    if (std::exchange(m_shownPosition, position) == position)
        return;
    if (isScrolling() && m_bar->isVisible())
        m_bar->reveal(position, m_motion.maximum());
    viewMoved();
    if (const int now = page(); std::exchange(m_shownPage, now) != now)
        emit pageChanged(now);
}

}  // namespace pictureboard
