#pragma once

#include "support/app/Journey.h"

#include <random>
#include <set>

namespace pictureboard {

/// Uses the whole application at random, as a restless child would, and replays exactly from its seed.
/// Most of what it does lands on what shows: the controls, the board and a focused input. Now and then the
/// clock jumps, the application goes to the background or the GPU context is lost.
///
///     Monkey monkey(app, seed);
///     for (int event = 0; event < 1000; ++event)
///         monkey.act();
class Monkey {
public:
    /// What it can do. The chances are in Monkey.cpp.
    enum class Act {
        TapControl,
        TapAnywhere,
        TapInPopUp,
        Drag,
        Pinch,
        Wheel,
        Type,
        Key,
        Back,
        Wait,
        JumpClock,
        Suspend,
        LoseContext,
        Look,
    };

    Monkey(Journey& app, unsigned seed);
    ~Monkey();

    /// Does one thing. Leaving the application starts it again.
    void act();
    /// What the last act() did, in words.
    const QString& lastAct() const { return m_lastAct; }

    /// The classes of all pop-ups that have shown, and of their overlays, without their namespace.
    const std::set<QString>& reachedScreens() const { return m_reached; }

private:
    Act pickAct();
    QPointF anywhere();
    /// Within the topmost pop-up, or anywhere when there is none.
    QPointF inPopUp();
    /// Where on a control a tap goes.
    enum class Spot { Middle, Corner, Anywhere };

    /// A control or element that shows and whose middle would take a touch; null when there is none.
    DisplayObject* someControl();
    /// A point of the control that takes a touch for it: the middle when the spot would not.
    QPointF pointOn(const DisplayObject* control, Spot spot);
    Spot someSpot();
    QString someText();

    void tapControl();
    void drag();
    void pinch();
    void type();
    void pressKey();
    void jumpClock();
    void suspend();
    void noteScreens();

    class PopUpWatch;

    Journey& m_app;
    std::mt19937 m_random;
    QString m_lastAct;
    std::set<QString> m_reached;
    std::unique_ptr<PopUpWatch> m_watch;
};

}  // namespace pictureboard
