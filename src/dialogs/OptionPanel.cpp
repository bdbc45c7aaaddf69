/*
 * Shows the current options in a slider and four switches and writes them back together on Save.
 * The controls are filled once, while the panel is built, and hold the user's changes until then.
 * Three switches and the speed belong to Main's options; the reminder has a store of its own,
 * which is read and written separately.
 */
#include "dialogs/OptionPanel.h"

#include "data/Loc.h"
#include "kit/Label.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/ranges/Slider.h"
#include "services/DailyReminder.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr SliderRange kSpeeds{.minimum = 1, .maximum = 8, .step = 1};

ToggleSwitch* addSwitch(LayoutGroup& row, const QString& caption, bool on)
{
    auto* pair = row.add<LayoutGroup>(Row{.gap = Main::GAP, .vertical = Align::Center});
    auto* toggle = pair->add<ToggleSwitch>(on);
    // The fixed width gives the captions the same room, so the switches of the upper and lower
    // rows line up whatever the length of their words.
    pair->add<Label>(caption, MyTheme::MIDDLE_LABEL)->setWidth(0.2 * Main::STAGE_WIDTH);
    return toggle;
}

}  // namespace

OptionPanel::OptionPanel()
    : Dialog({.colors = Main::COLORS.pink, .title = loc("OPTIONS"), .slideOutTime = PANEL_PUSH_TIME})
{
    addSaveButton([this] { save(); });
    body()->setLayout(Column{.gap = 2 * Main::GAP, .horizontal = Align::Center, .vertical = Align::Center});
    body()->setPadding(Main::GAP);
    addSpeed();
    addSwitches();
}

void OptionPanel::addSpeed()
{
    auto* block = body()->add<LayoutGroup>(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    block->setWidth(0.5 * Main::STAGE_WIDTH);
    block->add<Label>(loc("ANIM_SPEED"), MyTheme::MIDDLE_LABEL);
    m_speed = block->add<Slider>(kSpeeds, Main::ANIM_SPEED);
}

void OptionPanel::addSwitches()
{
    const Row twoSwitches{.gap = 4 * Main::GAP, .vertical = Align::Center};
    auto* upper = body()->add<LayoutGroup>(twoSwitches);
    m_gestures = addSwitch(*upper, loc("USE_MULTI"), Main::MULTITOUCH);
    m_guides = addSwitch(*upper, loc("USE_GUARD"), Main::GUARDLINE);
    auto* lower = body()->add<LayoutGroup>(twoSwitches);
    // This switch means "stopped": it is on when no reminder is wanted, and save() passes it on
    // without inverting it.
    m_stopReminder = addSwitch(*lower, loc("STOP_PUSH"), isReminderStopped());
    m_music = addSwitch(*lower, loc("MUSIC"), Main::MUSIC);
}

void OptionPanel::save()
{
    // The slider's value is a double, so the speed is rounded to a whole number before it is
    // stored.
    Main::saveOpts({{Option::Multitouch, m_gestures->isSelected()},
                    {Option::GuardLine, m_guides->isSelected()},
                    {Option::Music, m_music->isSelected()},
                    {Option::AnimSpeed, qRound(m_speed->value())}});
    setReminderStopped(m_stopReminder->isSelected());
    // The signal comes after both stores are written, so a listener that reads the options finds
    // the new ones.
    close([this] { emit saved(); });
}

}  // namespace pictureboard
