#include "support/app/Monkey.h"

#include "display/time/Clock.h"
#include "display/time/Random.h"
#include "elements/Element.h"
#include "kit/buttons/Button.h"
#include "kit/ranges/PageIndicator.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"

#include <cxxabi.h>

namespace pictureboard {
namespace {

using Act = Monkey::Act;

struct Chance {
    Act act;
    int weight;
    const char* name;
};

/// Touches on what shows come first: that is the way to every screen.
constexpr std::array kChances{
    Chance{Act::TapControl, 40, "tap control"},
    Chance{Act::TapAnywhere, 4, "tap anywhere"},
    Chance{Act::TapInPopUp, 6, "tap in pop-up"},
    Chance{Act::Drag, 10, "drag"},
    Chance{Act::Pinch, 4, "pinch"},
    Chance{Act::Wheel, 2, "wheel"},
    Chance{Act::Type, 6, "type"},
    Chance{Act::Key, 3, "key"},
    Chance{Act::Back, 3, "back"},
    Chance{Act::Wait, 6, "wait"},
    Chance{Act::JumpClock, 2, "jump clock"},
    Chance{Act::Suspend, 1, "suspend"},
    Chance{Act::LoseContext, 1, "lose context"},
    Chance{Act::Look, 2, "look"},
};

constexpr double kLongestJump = 3 * 60 * 60;
constexpr double kLongestAbsence = 2 * 24 * 60 * 60;
constexpr double kLongestWait = 2;
constexpr double kLongestGesture = 0.4;
constexpr int kLongestText = 12;
/// Of the taps on a control, those that go to one of its corners, and those that go anywhere on it.
constexpr double kCornerShare = 0.2;
constexpr double kAnywhereShare = 0.15;
constexpr double kCornerInset = 12;
constexpr double kTwiceShare = 0.2;
constexpr double kBetweenTwoTaps = 0.3;
/// A drag goes to a random point, or this far, as a small nudge does.
constexpr QPointF kNudge(40, -25);
/// Half the distance between the fingers of a pinch, at its start and at its end.
constexpr double kLeastSpread = 20;
constexpr double kMostStartSpread = 200;
constexpr double kMostEndSpread = 400;
constexpr double kMostTurn = 1;  ///< In radians, either way.
/// A finger that moves before the application goes to the background.
constexpr QPointF kSmallMove(15, 15);
constexpr double kShiftShare = 0.2;

/// Latin, Cyrillic, a space and a line, digits, signs, an emoji and a combining accent.
const QString kLetters = u"aqZ Жыё\n7,.'\"%€😀\u0301"_qs;

const std::array kKeys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right,
                       Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return, Qt::Key_Tab};

/// What is made to be touched, apart from the things of a game, which a touch anywhere finds.
bool isControl(const DisplayObject* object)
{
    return qobject_cast<const Button*>(object) || qobject_cast<const TextInput*>(object) ||
           qobject_cast<const Slider*>(object) || qobject_cast<const PageIndicator*>(object) ||
           qobject_cast<const Element*>(object);
}

/// The class of an object, without its namespace: also of a class that has no meta-object of its own.
QString className(const QObject* object)
{
    const std::type_info& type = typeid(*object);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString(status == 0 ? name.get() : type.name()).section('<', 0, 0).section("::", -1);
}

}  // namespace

/// Sees pop-ups come, also those that go again within the same event, such as the busy screen.
class Monkey::PopUpWatch : public QObject {
public:
    explicit PopUpWatch(std::set<QString>& reached)
        : m_reached(reached)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && qobject_cast<PopUps*>(watched))
            m_reached.insert(className(static_cast<QChildEvent*>(event)->child()));
        return false;
    }

private:
    std::set<QString>& m_reached;
};

Monkey::Monkey(Journey& app, unsigned seed)
    : m_app(app)
    , m_random(seed)
    , m_watch(std::make_unique<PopUpWatch>(m_reached))
{
    seedRandom(seed);
    noteScreens();
}

Monkey::~Monkey() = default;

void Monkey::act()
{
    switch (pickAct()) {
    case Act::TapControl:
        tapControl();
        break;
    case Act::TapAnywhere:
        m_app.tap(anywhere());
        break;
    case Act::TapInPopUp:
        m_app.tap(inPopUp());
        break;
    case Act::Drag:
        drag();
        break;
    case Act::Pinch:
        pinch();
        break;
    case Act::Wheel:
        m_app.turnWheel(anywhere(), std::uniform_int_distribution(-5, 5)(m_random));
        break;
    case Act::Type:
        type();
        break;
    case Act::Key:
        pressKey();
        break;
    case Act::Back:
        m_app.back();
        break;
    case Act::Wait:
        m_app.advance(std::uniform_real_distribution(0.0, kLongestWait)(m_random));
        break;
    case Act::JumpClock:
        jumpClock();
        break;
    case Act::Suspend:
        suspend();
        break;
    case Act::LoseContext:
        m_app.loseContext();
        break;
    case Act::Look:
        m_app.screenshot();
        break;
    }
    noteScreens();
    if (std::exchange(m_app.device.exited, false)) {
        m_lastAct += ", and left";
        m_app.restart();
        noteScreens();
    }
}

Monkey::Act Monkey::pickAct()
{
    static const auto weights = [] {
        std::array<int, kChances.size()> weights{};
        std::ranges::transform(kChances, weights.begin(), &Chance::weight);
        return weights;
    }();
    const Chance& chance =
        kChances.at(std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random));
    m_lastAct = chance.name;
    return chance.act;
}

QPointF Monkey::inPopUp()
{
    const std::vector<DisplayObject*> all = popUps().all();
    if (all.empty())
        return anywhere();
    const QRectF bounds = all.back()->boundsIn(nullptr).intersected({{0, 0}, m_app.stage().size()});
    return {std::uniform_real_distribution(bounds.left(), bounds.right())(m_random),
            std::uniform_real_distribution(bounds.top(), bounds.bottom())(m_random)};
}

QPointF Monkey::anywhere()
{
    const QSizeF size = m_app.stage().size();
    return {std::uniform_real_distribution(0.0, size.width() - 1)(m_random),
            std::uniform_real_distribution(0.0, size.height() - 1)(m_random)};
}

DisplayObject* Monkey::someControl()
{
    const QRectF onStage({0, 0}, m_app.stage().size());
    std::vector<DisplayObject*> controls;
    for (DisplayObject* object : shownIn(&m_app.stage())) {
        const QPointF middle = centerOnStage(object);
        if (isControl(object) && onStage.contains(middle) && m_app.stage().hitTest(middle)->isWithin(object))
            controls.push_back(object);
    }
    if (controls.empty())
        return nullptr;
    return controls.at(std::uniform_int_distribution<size_t>(0, controls.size() - 1)(m_random));
}

QPointF Monkey::pointOn(const DisplayObject* control, Spot spot)
{
    const QRectF bounds = control->boundsIn(nullptr).intersected({{0, 0}, m_app.stage().size()});
    const auto along = [&](double from, double to) {
        return std::uniform_real_distribution(from, to)(m_random);
    };
    QPointF point = centerOnStage(control);
    if (spot == Spot::Corner) {
        const double inset = std::min({kCornerInset, bounds.width() / 2, bounds.height() / 2});
        point =
            QPointF(std::bernoulli_distribution()(m_random) ? bounds.left() + inset : bounds.right() - inset,
                    std::bernoulli_distribution()(m_random) ? bounds.top() + inset : bounds.bottom() - inset);
    } else if (spot == Spot::Anywhere) {
        point = QPointF(along(bounds.left(), bounds.right()), along(bounds.top(), bounds.bottom()));
    }
    return m_app.stage().hitTest(point)->isWithin(control) ? point : centerOnStage(control);
}

Monkey::Spot Monkey::someSpot()
{
    const double where = std::uniform_real_distribution(0.0, 1.0)(m_random);
    return where < kCornerShare                    ? Spot::Corner
           : where < kCornerShare + kAnywhereShare ? Spot::Anywhere
                                                   : Spot::Middle;
}

QString Monkey::someText()
{
    QString text;
    const auto letters = kLetters.toUcs4();
    for (int length = std::uniform_int_distribution(1, kLongestText)(m_random); length > 0; --length) {
        const char32_t letter =
            letters.at(std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(m_random));
        text += QString::fromUcs4(&letter, 1);
    }
    return text;
}

void Monkey::tapControl()
{
    const DisplayObject* control = someControl();
    const QPointF point = control ? pointOn(control, someSpot()) : anywhere();
    m_lastAct +=
        QString(" %1 at %2, %3").arg(className(m_app.stage().hitTest(point))).arg(point.x()).arg(point.y());
    const QPointer guard(control);
    m_app.tap(point);

    // As somebody does who knows that a tile is tapped once to show what it is, and again to use or rate it.
    if (guard && std::bernoulli_distribution(kTwiceShare)(m_random)) {
        const QPointF again = pointOn(guard, someSpot());
        m_lastAct += QString(", again at %1, %2").arg(again.x()).arg(again.y());
        m_app.advance(kBetweenTwoTaps);
        m_app.tap(again);
    }
}

void Monkey::drag()
{
    const QPointF from = anywhere();
    const QPointF to = std::bernoulli_distribution()(m_random) ? anywhere() : from + kNudge;
    const double seconds = std::uniform_real_distribution(0.0, kLongestGesture)(m_random);
    m_lastAct += QString(" from %1, %2 to %3, %4 in %5 s")
                     .arg(from.x())
                     .arg(from.y())
                     .arg(to.x())
                     .arg(to.y())
                     .arg(seconds);
    m_app.drag(from, to, seconds);
}

void Monkey::pinch()
{
    const DisplayObject* control = someControl();
    const QPointF middle = control ? centerOnStage(control) : anywhere();
    const double from = std::uniform_real_distribution(kLeastSpread, kMostStartSpread)(m_random);
    const double to = std::uniform_real_distribution(kLeastSpread, kMostEndSpread)(m_random);
    const double turn = std::uniform_real_distribution(-kMostTurn, kMostTurn)(m_random);
    const QPointF start(from, 0);
    const QPointF end = QTransform().rotateRadians(turn).map(QPointF(to, 0));
    m_app.pinch({middle - start, middle - end}, {middle + start, middle + end},
                std::uniform_real_distribution(0.0, kLongestGesture)(m_random));
}

void Monkey::type()
{
    if (!m_app.stage().focus())
        return tapControl();
    m_app.type(someText());
}

void Monkey::pressKey()
{
    const Qt::Key key = kKeys.at(std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(m_random));
    m_app.key(key, std::bernoulli_distribution(kShiftShare)(m_random) ? Qt::ShiftModifier : Qt::NoModifier);
}

void Monkey::jumpClock()
{
    // One long frame, as after a stall.
    const double seconds = std::uniform_real_distribution(0.0, kLongestJump)(m_random);
    wallClock().advance(seconds);
    frameClock().advance(seconds);
    m_app.settle();
}

void Monkey::suspend()
{
    // In the middle of a touch, as the window does when it goes to the background: the frame clock stands
    // still while the wall clock goes on, and the finger lifts only on the return.
    const QPointF point = anywhere();
    m_app.press(point);
    m_app.move(point + kSmallMove);
    m_app.stage().touches().cancelAll();
    wallClock().advance(std::uniform_real_distribution(0.0, kLongestAbsence)(m_random));
    m_app.settle();
    m_app.release();
}

void Monkey::noteScreens()
{
    for (const DisplayObject* popUp : popUps().all())
        m_reached.insert(className(popUp));
}

}  // namespace pictureboard
