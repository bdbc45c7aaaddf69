#include "app/start/FailureScreen.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "display/Quad.h"
#include "display/text/TextField.h"

namespace pictureboard {
namespace {

constexpr Rgb kTextColor = 0x565858;

QString headline()
{
    const QString translated = loc("START_FAILED");
    return translated.isEmpty() ? "Picture Board cannot start." : translated;
}

}  // namespace

FailureScreen::FailureScreen(const QString& reason)
{
    const QSizeF stage(Main::STAGE_WIDTH, Main::STAGE_HEIGHT);
    add<Quad>(stage, Main::COLORS.pink.bg);

    const QSizeF half(0.8 * stage.width(), stage.height() / 2 - Main::GAP);
    const double left = (stage.width() - half.width()) / 2;
    const TextFormat above{.size = Main::MIDDLE_FONT_SIZE,
                           .color = kTextColor,
                           .bold = true,
                           .alignment = Qt::AlignHCenter | Qt::AlignBottom};
    const TextFormat below{
        .size = Main::SMALL_FONT_SIZE, .color = kTextColor, .alignment = Qt::AlignHCenter | Qt::AlignTop};
    add<TextField>(half, headline(), above)->setX(left);
    add<TextField>(half, reason, below)->setPosition({left, stage.height() / 2});
}

}  // namespace pictureboard
