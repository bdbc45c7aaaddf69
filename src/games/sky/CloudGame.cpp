#include "games/sky/CloudGame.h"

#include "controls/buttons/IconButton.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "games/sky/CloudWinPanel.h"
#include "games/sky/Sky.h"
#include "kit/panels/PopUps.h"
#include "services/SoundManager.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr int kGameSeconds = 120;
constexpr int kWinningScore = 198;
constexpr int kHitPoints = 3;
constexpr int kMissPoints = -1;

constexpr auto kHitSound = "pop";
constexpr auto kMissSound = "miss";

constexpr double kLabelShare = 0.2;  ///< Of the stage's width.
constexpr double kHintTime = 8;

QString captioned(const QString& caption, int number)
{
    return caption + ' ' + QString::number(number);
}

}  // namespace

CloudGame::CloudGame(const std::vector<Element*>& elements)
    : m_sky(add<Sky>(QSizeF(Main::STAGE_WIDTH, Main::STAGE_HEIGHT), elements))
{
    setSize(QSizeF(Main::STAGE_WIDTH, Main::STAGE_HEIGHT));
    addControls();
    connect(m_sky, &Sky::hit, this, [this] { addPoints(kHitPoints, kHitSound); });
    connect(m_sky, &Sky::missed, this, [this] { addPoints(kMissPoints, kMissSound); });
}

void CloudGame::initialize()
{
    sounds().addSound(kHitSound, Sound::load("assets/sound/pop.mp3"));
    sounds().addSound(kMissSound, Sound::load("assets/sound/miss.mp3"));
    m_timer = wallClock().repeatCall(this, 1, [this] { countSecond(); });
    showHintOnce(Hint::CloudGame, loc("STARTS_CLOUDGAME"), kHintTime);
}

void CloudGame::addControls()
{
    // The row is as wide as the screen but starts a gap from its left edge, so the pair stands a gap right
    // of the middle. The flying element passes in front of it, and behind the cancel button.
    auto* labels = m_sky->addOverClouds<LayoutGroup>(Row{.gap = Main::GAP, .horizontal = Align::Center});
    labels->setTouchable(false);
    labels->setSize({double(Main::STAGE_WIDTH), 2 * Main::GAP});
    labels->setPosition({Main::GAP, 0});
    m_scoreLabel = labels->add<Label>(loc("START_SCORE"), MyTheme::PRELOADER_LABEL);
    m_timeLabel = labels->add<Label>(loc("START_TIMER"), MyTheme::PRELOADER_LABEL);
    for (Label* label : {m_scoreLabel, m_timeLabel}) {
        label->setSize({kLabelShare * Main::STAGE_WIDTH, 2 * Main::GAP});
        // A line of the font is a little higher than the box; it stands out of it rather than shrink.
        label->setOverflow(TextOverflow::Show);
    }

    const double margin = Main::GAP / 2;
    auto* cancelButton = add<IconButton>("btn_cancel");
    setAnchors(cancelButton, {.left = margin, .top = margin});
    connect(cancelButton, &Button::triggered, this, &Disposable::dispose);
}

void CloudGame::addPoints(int points, const QString& sound)
{
    sounds().playSound(sound);
    m_score += points;
    m_scoreLabel->setText(captioned(loc("SCORE"), m_score));
}

void CloudGame::countSecond()
{
    m_timeLabel->setText(captioned(loc("TIMER"), kGameSeconds - ++m_secondsPlayed));
    if (m_secondsPlayed == kGameSeconds || m_score >= kWinningScore)
        showResult();
}

void CloudGame::showResult()
{
    m_timer.stop();
    m_sky->freeze();
    connect(popUps().showModal<CloudWinPanel>(m_score), &Disposable::disposing, this, &Disposable::dispose);
}

}  // namespace pictureboard
