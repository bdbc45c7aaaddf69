#include "data/records/ElementRow.h"

#include "data/Main.h"

#include <array>
#include <numbers>

namespace pictureboard {

namespace {

// Far beyond anything that fingers make on a screen.
constexpr double kFarthest = 1'000'000;
constexpr double kLargestBox = 32'768;
constexpr double kLargestScale = 1000;
constexpr double kLargestRotation = 10'000;
constexpr double kLargestFont = 2000;
constexpr double kLargestEffect = 256;

constexpr double kSmallestSideShare = 0.1;  ///< Of the board's width.
/// Of the tool's smallest side: a board made on a smaller stage may come with elements that small.
constexpr double kSmallestReachShare = 0.5;
constexpr double kLargestFontShare = 0.5;  ///< Of the board's height.
/// Of the smallest font size that the text editor offers: one from a board made on a larger stage is smaller.
constexpr double kSmallestFontShare = 0.5;
/// Beyond what the tool makes of any picture on any stage.
constexpr double kSmallestScale = 0.02;
constexpr double kLargestScaleInReach = 50;
/// Without a box, which sets the range when there is one.
constexpr double kSmallestBlindScale = 0.1;
constexpr double kLargestBlindScale = 10;
/// A box of a smaller side at its own size is taken for none.
constexpr double kSmallestBox = 1;

void limit(double& number, double lowest, double highest, double fallback = 0)
{
    number = std::isfinite(number) ? std::clamp(number, lowest, highest) : fallback;
}

}  // namespace

QString toText(ElementKind kind)
{
    return kElementKinds.at(indexOf(kind)).name;
}

std::optional<ElementKind> elementKindOf(const QString& text)
{
    const auto found = std::ranges::find_if(
        kElementKinds, [&text](const ElementKindName& kind) { return text == kind.name; });
    if (found == kElementKinds.end())
        return std::nullopt;
    return found->kind;
}

ElementRow bounded(ElementRow row)
{
    limit(row.xpos, -kFarthest, kFarthest);
    limit(row.ypos, -kFarthest, kFarthest);
    limit(row.width, 0, kLargestBox);
    limit(row.height, 0, kLargestBox);
    limit(row.scalex, -kLargestScale, kLargestScale, 1);
    limit(row.scaley, -kLargestScale, kLargestScale, 1);
    limit(row.rotation, -kLargestRotation, kLargestRotation);
    limit(row.fontSize, 0, kLargestFont);
    limit(row.effect.filterSize, 0, kLargestEffect);
    limit(row.effect.filterSaturation, -1, 1);
    limit(row.effect.filterContrast, -1, 1);
    limit(row.effect.filterBrightness, -1, 1);
    limit(row.effect.filterHue, -1, 1);
    return row;
}

double minimumSide(QSizeF board)
{
    return std::trunc(kSmallestSideShare * board.width());
}

namespace {

/// What an element's box on the board is multiplied by to come within the tool's limits. The tool shrinks
/// nothing below its smallest side (on a smaller stage, a smaller one), but an element may be smaller at its
/// own size; and it enlarges nothing beyond the board. A sliver that cannot be both fits the board.
double reachFactor(QSizeF box, QPointF scale, QSizeF board)
{
    if (std::min(box.width() / scale.x(), box.height() / scale.y()) < kSmallestBox)
        return std::clamp(std::max(scale.x(), scale.y()), kSmallestBlindScale, kLargestBlindScale) /
               std::max(scale.x(), scale.y());
    const double smallestSide = std::min(box.width(), box.height());
    const double largestScale = std::max(scale.x(), scale.y());
    const double smallestInReach = kSmallestReachShare * minimumSide(board);
    double factor = 1;
    if (smallestSide < smallestInReach && largestScale < 1)
        factor = std::min(smallestInReach / smallestSide, 1 / largestScale);
    return std::min({factor, board.width() / box.width(), board.height() / box.height()});
}

}  // namespace

QPointF scaleWithinReach(QSizeF own, QPointF scale, QSizeF board)
{
    if (own.width() < kSmallestBox || own.height() < kSmallestBox)
        return scale * reachFactor({}, scale, board);
    // As a whole, which keeps its proportions; then each side on its own, which only one that is stretched
    // on one axis needs.
    scale *= reachFactor({own.width() * scale.x(), own.height() * scale.y()}, scale, board);
    const double smallest = kSmallestReachShare * minimumSide(board);
    const auto raised = [smallest](double side, double scale) {
        return side * scale < smallest && scale < 1 ? std::min(smallest / side, 1.0) : scale;
    };
    return {raised(own.width(), scale.x()), raised(own.height(), scale.y())};
}

ElementRow withinReach(ElementRow row, QSizeF board)
{
    row.xpos = std::clamp(row.xpos, 0.0, board.width());
    row.ypos = std::clamp(row.ypos, 0.0, board.height());
    row.rotation = std::remainder(row.rotation, 2 * std::numbers::pi);
    // The tool makes no scale below 0; one of no size, -0 too, is taken for none at all.
    for (double* scale : {&row.scalex, &row.scaley})
        *scale = *scale == 0 ? 1 : std::clamp(std::abs(*scale), kSmallestScale, kLargestScaleInReach);

    if (row.type == ElementKind::SimpleTextBox || row.type == ElementKind::TextBox) {
        const double smallestFont = kSmallestFontShare * Main::SMALL_FONT_SIZE;
        row.fontSize = std::clamp(row.fontSize, smallestFont,
                                  std::max(smallestFont, kLargestFontShare * board.height()));
    }
    QSizeF box(row.width, row.height);
    if (row.type == ElementKind::SimpleTextBox) {
        // Its box is its own, which the tool resizes within these bounds and its scale then enlarges.
        const double smallest = kSmallestReachShare * minimumSide(board);
        row.width = std::clamp(row.width, smallest, std::max(smallest, board.width()));
        row.height = std::clamp(row.height, smallest, std::max(smallest, board.height()));
        box = QSizeF(row.width * row.scalex, row.height * row.scaley);
    }
    const double factor = reachFactor(box, {row.scalex, row.scaley}, board);
    row.scalex *= factor;
    row.scaley *= factor;
    if (row.type != ElementKind::SimpleTextBox) {
        // The box is the element's on the board, with its scale and its rotation.
        row.width *= factor;
        row.height *= factor;
    }
    return row;
}

}  // namespace pictureboard
