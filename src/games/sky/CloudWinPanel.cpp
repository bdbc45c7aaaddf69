/*
 * Builds the result panel for a finished game and runs its share buttons. Whether the score is a
 * record is settled before anything is built, and decides the title, picture, wording and
 * fireworks. Both buttons lead to one share method, which loads the picture on demand and then
 * reuses a single sharer.
 */
#include "games/sky/CloudWinPanel.h"

#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/records/SymbolStem.h"
#include "display/assets/AssetStore.h"
#include "display/particles/ParticleSystem.h"
#include "kit/buttons/Button.h"
#include "platform/ImageLoading.h"
#include "services/ShareIt.h"
#include "services/SoundManager.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr ColorFamily kGrey{.menu = 0x888888, .header = 0x888888, .bg = 0xAAAAAA};

// Of the stage's width and height.
constexpr QSizeF kPanelShare(0.75, 0.8);
constexpr QPointF kFireworksOrigin(0.4, 0.3);

constexpr double kContentShare = 0.9;  ///< Of the panel's width.
/// The panel's height that the picture leaves to its neighbours, besides their own heights, in gaps.
constexpr double kPictureMargins = 7;
constexpr double kFireworksScale = 1.6;
constexpr auto kFireworksSound = "firework";

}  // namespace

// The score is submitted once and the answer handed on, so that all parts of the panel agree on
// whether it is a record.
CloudWinPanel::CloudWinPanel(int score)
    : CloudWinPanel(score, Main::keepScoreIfBest(score))
{
}

CloudWinPanel::CloudWinPanel(int score, bool isRecord)
    : Dialog({.colors = kGrey,
              .title = isRecord ? loc("CLOUD_TITLE_PANEL_WIN") : loc("CLOUD_TITLE_PANEL_LOSE"),
              .share = kPanelShare})
    , m_score(score)
    , m_picturePath(cataloguePath(isRecord ? "04_04" : "04_00", Main::APP_SCALE))
{
    if (isRecord)
        celebrate();
    const QString lead = isRecord ? loc("CLOUD_TITLE_WIN") : loc("CLOUD_TITLE_LOSE");
    addContent(QStringList{lead, QString::number(score), loc("CLOUD_SCORE_END")}.join(' '));
}

void CloudWinPanel::celebrate()
{
    auto* fireworks =
        body()->add<ParticleSystem>(assets().particles("fireworks"), assets().texture("fireworks"));
    // The origin is a share of the stage, but the distances count from the body's edges: on a
    // stage 1000 wide the left anchor is 400.
    body()->setAnchors(fireworks, {.left = kFireworksOrigin.x() * Main::STAGE_WIDTH,
                                   .top = kFireworksOrigin.y() * Main::STAGE_HEIGHT});
    fireworks->setScale(kFireworksScale * Main::APP_SCALE);
    fireworks->start();

    sounds().addSound(kFireworksSound, Sound::load("assets/sound/firework.mp3"));
    sounds().playSound(kFireworksSound);
    // Fireworks that have ended already have nothing left to stop.
    connect(this, &Disposable::disposing, this, [] { std::ignore = sounds().stopSound(kFireworksSound); });
}

void CloudWinPanel::addContent(const QString& title)
{
    const double lineWidth = kContentShare * width();
    body()->setLayout(Column{.gap = Main::GAP / 2, .horizontal = Align::Center, .vertical = Align::Center});
    body()->setPadding(Main::GAP);

    auto* heading = body()->add<Label>(title, MyTheme::MIDDLE_LABEL);
    heading->applyStyle();
    auto* picture = body()->add<ImageLoader>(m_picturePath);
    picture->setPlaceholder(assets().texture("w_loading"));
    picture->setEnlarges(false);
    auto* invitation = body()->add<Label>(loc("CLOUD_SHARE"), MyTheme::SMALL_LABEL);
    invitation->applyStyle();

    // The two buttons and their gap are a gap wider than the row, and stand out of it on the right.
    auto* row = body()->add<LayoutGroup>(
        Row{.gap = 2 * Main::GAP, .horizontal = Align::End, .vertical = Align::Fill});
    // With a line of 900 and a gap of 20, each button is 440 wide, and the pair with its double
    // gap takes 920.
    const double buttonWidth = (lineWidth - Main::GAP) / 2;
    addShareButton(*row, loc("FACEBOOK"), "btn_facebook", &ShareIt::shareSocialComposer)
        ->setWidth(buttonWidth);
    addShareButton(*row, loc("TWITTER"), "btn_twitter", &ShareIt::postTwitterPic)->setWidth(buttonWidth);

    // The list's type is spelled out because the three pointers differ in type and none could be
    // deduced.
    for (Control* line : std::initializer_list<Control*>{heading, invitation, row})
        line->setWidth(lineWidth);
    // The picture takes the height that is left over, so the other three lines must exist and have
    // their widths before this is worked out.
    picture->setHeight(height() - heading->height() - invitation->height() - row->height() -
                       kPictureMargins * Main::GAP);
}

Button* CloudWinPanel::addShareButton(LayoutGroup& row, const QString& text, const QString& iconName,
                                      Share how)
{
    auto* button = row.add<Button>(text);
    button->applyStyle();
    button->setIcon(assets().texture(iconName));
    connect(button, &Button::triggered, this, [this, how] { share(how); });
    return button;
}

void CloudWinPanel::share(Share how)
{
    // Once the sharer exists, a press acts at once and loads nothing.
    if (m_sharer)
        return std::invoke(how, m_sharer);
    // A former value that isn't null means a load is already under way. The new choice has then
    // replaced the old one, and no second load starts: pressing the first button and then the
    // second shares only by the second.
    if (std::exchange(m_waitingShare, how))
        return;
    loadImage(m_picturePath, this, [this](const Result<QImage>& picture) {
        // Emptied before the result is checked, so that after a failed load the next press starts
        // a new one instead of waiting forever.
        const Share asked = std::exchange(m_waitingShare, nullptr);
        if (!picture)
            return;
        m_sharer = new ShareIt(*picture, this, m_score);
        // Connected before the first share, so that its result can't be missed, and just once for
        // the sharer, so that later shares don't show their toasts twice.
        connect(m_sharer, &ShareIt::changed, this,
                [](const ShareResult& result) { showToast(result.text, result.type); });
        share(asked);
    });
}

}  // namespace pictureboard
