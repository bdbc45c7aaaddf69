/*
 * Drives the animator from three buttons: close, random switching and next motion. initialize()
 * resumes the last motion and starts the music if it is enabled; disposal, by whatever route, runs
 * finish(), which ends both. The animator is only referenced and must outlive the panel.
 */
#include "games/meditation/MeditationPanel.h"

#include "controls/buttons/ToggleButton.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "services/SoundManager.h"

namespace pictureboard {
namespace {

constexpr auto kMusic = "music";
constexpr int kMusicRepetitions = 99;
constexpr int kMostRandomSwitches = 100;
constexpr double kHintTime = 5;

void playMusic()
{
    sounds().addSound(kMusic, Sound::load("assets/sound/music.mp3"));
    sounds().playSound(kMusic, 1, kMusicRepetitions);
}

}  // namespace

MeditationPanel::MeditationPanel(Animator& animator)
    : LayoutGroup(Column{.gap = Main::GAP, .horizontal = Align::Center})
    , m_animator(animator)
{
}

void MeditationPanel::initialize()
{
    addButtons();
    // The buttons come first because the position depends on the panel's width. Rounding keeps the
    // panel on whole pixels.
    setPosition(QPointF(Main::STAGE_WIDTH - width() - Main::GAP, Main::GAP).toPoint());

    m_animator.setMode(m_animator.lastAnimation());
    if (Main::MUSIC)
        playMusic();
    connect(this, &Disposable::disposing, this, &MeditationPanel::finish);

    showHintOnce(Hint::Animator, loc("STARTS_ANIMATOR"), kHintTime);
}

void MeditationPanel::addButtons()
{
    connect(add<IconButton>("notif_error"), &Button::triggered, this, &Disposable::dispose);

    auto* randomBut = add<ToggleButton>("btn_random_on", "btn_random");
    randomBut->setOn(false);
    connect(randomBut, &ToggleButton::changed, this, &MeditationPanel::setRandomSwitching);

    connect(add<IconButton>("pat_density"), &Button::triggered, this,
            [this] { m_animator.setMode(nextMotion(mode())); });
}

void MeditationPanel::setRandomSwitching(bool on)
{
    // Stopping first means that each switching on begins a new series with its own count.
    m_randomSwitching.stop();
    if (!on)
        return;
    // The first change comes at once, as the repeating call waits a full interval.
    switchAtRandom();
    // Milliseconds become seconds in floating point: 10000 ms yields a count of 10.0.
    const std::chrono::duration<double> interval = randomSwitchInterval(Main::ANIM_SPEED);
    m_randomSwitching = wallClock().repeatCall(this, interval.count(), [this, switches = 0]() mutable {
        switchAtRandom();
        // The count leaves out the immediate switch. At 10 seconds each, the series ends after
        // 1000 seconds.
        if (++switches == kMostRandomSwitches)
            m_randomSwitching.stop();
    });
}

void MeditationPanel::switchAtRandom()
{
    m_animator.setMode(randomOtherMotion(mode()));
}

void MeditationPanel::finish()
{
    // The fade lasts as long as the elements' glide back, so sound and movement end together.
    sounds().fadeOut(kMusic, Animator::CLOSE_TIME);
    m_animator.setMode(AnimationMode::None);
}

}  // namespace pictureboard
