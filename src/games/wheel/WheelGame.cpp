#include "games/wheel/WheelGame.h"

#include "data/Loc.h"
#include "display/assets/AssetStore.h"
#include "games/wheel/VerdictPanel.h"
#include "games/wheel/Wheel.h"
#include "games/wheel/WheelOutcome.h"
#include "games/wheel/WheelSpin.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kRadiusShare = 0.3;  ///< Of the stage's shorter side.
/// The wheel and the verdict lie side by side along the stage's longer side, which must be this much longer
/// than the shorter one to hold them.
constexpr double kLeastLengthening = 4.0 / 3;
/// The frame's picture has its opening a little left of its middle: the margin there, in gaps.
constexpr double kLeftMargin = 0.8;

bool isUpright()
{
    return Main::STAGE_HEIGHT > Main::STAGE_WIDTH;
}

double wheelRadius()
{
    const double shorter = std::min(Main::STAGE_WIDTH, Main::STAGE_HEIGHT);
    const double longer = std::max(Main::STAGE_WIDTH, Main::STAGE_HEIGHT);
    return std::trunc(kRadiusShare * std::min(shorter, longer / kLeastLengthening));
}

double frameSide()
{
    return 2 * (wheelRadius() + Main::GAP);
}

void fillSectors(Wheel& wheel, const std::vector<Picture*>& pictures)
{
    const auto fill = [&](int id, std::unique_ptr<Picture> icon, const QString& verdict) {
        icon->setName(verdict);
        wheel.setIcon(id, std::move(icon));
    };
    const std::vector<WheelOutcome> outcomes = shuffledOutcomes();
    for (int pair = 0; pair < wheel.numSectors() / 2; ++pair) {
        fill(2 * pair, pictures[pair]->clonePicture(), pictures[pair]->name());
        fill(2 * pair + 1, std::make_unique<Picture>(assets().texture(outcomes[pair].texture)),
             outcomes[pair].verdict);
    }
}

}  // namespace

WheelGame::WheelGame(const std::vector<Picture*>& pictures)
    : Dialog({.colors = Main::COLORS.blue, .title = loc("WHEEL_FORTUNE")})
{
    // The plain look of a header, as high on a low screen as on any other, with a larger title.
    header()->setStyleName(MyTheme::HEADER);
    header()->setBackground(Skin::color(Main::COLORS.blue.header));
    if (isUpright())
        body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center});
    else
        body()->setLayout(Row{.gap = Main::GAP, .horizontal = Align::Center, .vertical = Align::Center});
    Wheel* wheel = addFramedWheel(2 * std::min(int(pictures.size()), MAX_PAIRS));
    fillSectors(*wheel, pictures);

    auto* verdict = body()->add<VerdictPanel>(frameSide());
    connect(new WheelSpin(*wheel), &WheelSpin::settled, this,
            [wheel, verdict] { verdict->showVerdict(wheel->topIcon(), wheel->topId() % 2 == 0); });
}

Wheel* WheelGame::addFramedWheel(int numSectors)
{
    auto* group = body()->add<Control>();
    group->setSize({frameSide(), frameSide()});

    auto* wheel = group->add<Wheel>(wheelRadius(), numSectors);
    wheel->setPosition({wheelRadius() + kLeftMargin * Main::GAP, wheelRadius() + Main::GAP});

    auto* frame = group->add<Image>(assets().texture("wheel", group->size()));
    frame->setSize(group->size());
    frame->setTouchable(false);
    return wheel;
}

}  // namespace pictureboard
