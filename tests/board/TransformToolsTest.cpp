/*
 * Drives the editing tools on a board with simulated touches and checks what becomes of the
 * elements, the handles and the drawn pixels. A tap selects an element and gives it handles, a
 * drag on a handle or on the element changes it, and a tap on an empty spot lets go. Time is
 * simulated too, and taps close together make a double tap, so the helpers let half a second pass
 * after a gesture. The tests on Tool start from one block centred at (400, 400); those that depend
 * on the stage size build their own board.
 */
#include "board/tool/ToolHandles.h"
#include "board/tool/TransformAlignLine.h"
#include "controls/color/ColorControl.h"
#include "controls/color/ColorPicker.h"
#include "data/Loc.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "support/board/TestBoard.h"
#include "support/data/MainForTests.h"

#include <QPainter>

namespace pictureboard {
namespace {

using testing::ElementsAre;

class Tool : public testing::Test, public TestBoard {
protected:
    /// Leaves time for the next touch not to make a double tap.
    void select(const Element* element)
    {
        tap(element);
        advance(0.5);
    }

    void dragBy(const DisplayObject* object, QPointF distance)
    {
        drag(centerOnStage(object), centerOnStage(object) + distance);
        advance(0.5);
    }

    struct Case {
        QPointF point;
        const Element* selected;
    };

    /// Each tap starts from nothing selected.
    void expectSelections(const std::vector<Case>& cases)
    {
        for (const auto& [point, selected] : cases) {
            // An empty spot near the lower left corner clears the selection, and the pause keeps
            // this tap from pairing with the next.
            tap({50, 790});
            advance(0.5);
            tap(point);
            advance(0.5);
            EXPECT_EQ(tools.target(), selected) << point.x() << ", " << point.y();
        }
    }

    /// Where a glyph of an arc text is drawn, on the stage: the glyph's box is larger.
    static QRectF letterBounds(const TextBox* text, int index)
    {
        // Takes the glyph's origin as its middle and puts a square of the scaled font size around
        // it: size 40 at scale 0.5 gives 20 by 20.
        const DisplayObject* letter = text->childList().at(index);
        const double size = text->format().size * text->scaleY();
        return {letter->localToGlobal({0, 0}) - QPointF(size / 2, size / 2), QSizeF(size, size)};
    }

    size_t shownHandles()
    {
        // Counts only direct children of the handles, since the parts inside a handle are shown
        // objects too.
        return std::ranges::count(shownIn(&tools), &handles, &DisplayObject::parentContainer);
    }

    // The order of these members matters: the handles are reached through the tools, and the tools
    // through the board, which the base class has built by then.
    TransformTools& tools = board->tools();
    const ToolHandles& handles = tools.handles();
    Picture* block = placeBlock({300, 300, 200, 200});
    const TextFormat format{.font = "Arial", .size = 40};
};

TEST_F(Tool, SelectsWhatIsTouchedAndBringsItToTheTop)
{
    Picture* other = placeBlock({800, 300, 200, 200});
    QSignalSpy changes(&tools, &TransformTools::changed);
    select(block);
    select(block);
    EXPECT_EQ(tools.target(), block);
    EXPECT_THAT(board->sceneElements(), ElementsAre(other, block));

    tap({50, 700});
    tap({50, 700});
    EXPECT_EQ(tools.target(), nullptr);
    EXPECT_FALSE(tools.isVisible());
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(Tool, DragsUpToTheEdgeAndShowsGuidesWhenAsked)
{
    placeBlock({800, 50, 100, 100});
    dragBy(block, {449, 0});
    // The block stops at 849, one pixel short of the other block's centre at 850: the guide is
    // shown but does not pull the element to it.
    EXPECT_EQ(block->position(), QPointF(849, 400));
    ASSERT_EQ(findAll<TransformAlignLine>().size(), 1);
    EXPECT_EQ(find<TransformAlignLine>()->x(), 850);

    MainForTests::options().GUARDLINE = false;
    dragBy(block, {0, 399});
    // The bottom edge would reach 899, but an element may stick out by 20 at most, so it is held
    // at 820 on a board 800 high.
    EXPECT_EQ(block->bounds().bottom(), 820);
    EXPECT_FALSE(find<TransformAlignLine>());
}

TEST_F(Tool, HandlesScaleAndRotateAndADoubleTapResets)
{
    select(block);
    // Scaling keeps the centre at (400, 400): 50 outwards at one corner moves the opposite edges
    // as well, so 200 becomes 300.
    dragBy(handles.tr2Control, {50, 50});
    EXPECT_EQ(block->bounds(), QRectF(250, 250, 300, 300));
    dragBy(handles.tr1Control, {-50, 0});
    EXPECT_EQ(block->bounds(), QRectF(200, 250, 400, 300));
    // Seen from the centre the handle goes from (-200, 150) to (-160, -200), a turn of about 88
    // degrees, which snaps to exactly 90.
    dragBy(handles.rotateControl, {40, -350});
    EXPECT_EQ(block->rotation(), kPi / 2);
    EXPECT_EQ(handles.deleteControl->position(), QPointF(550, 600));

    // A gap of 0.3 seconds is too long for a double tap and leaves the rotation alone. The second
    // tap then serves as the first of a new pair, which the tap 0.28 seconds later completes.
    tap(block);
    advance(0.3);
    tap(block);
    EXPECT_EQ(block->rotation(), kPi / 2);
    advance(0.28);
    tap(block);
    EXPECT_EQ(block->bounds(), QRectF(300, 300, 200, 200));
}

TEST_F(Tool, TwoFingersScaleAndRotateInMultitouchMode)
{
    MainForTests::options().MULTITOUCH = true;
    board->applyToolMode();
    // Each line is one finger's path. The distance between the fingers grows from 100 to 200 and
    // their direction goes from level to upright, hence twice the scale and a quarter turn.
    pinch({350, 400, 400, 300}, {450, 400, 400, 500});
    EXPECT_NEAR(block->scaleY(), 2, 1e-6);
    EXPECT_NEAR(block->rotation(), kPi / 2, 1e-6);
    EXPECT_EQ(shownHandles(), 1);
    EXPECT_FALSE(board->zoom().sceneScaled());

    tap(block);
    tap(block);
    // Both fingers start on the same point, so there is no starting distance to divide by, and the
    // scale has to stay as it was.
    pinch({400, 400, 400, 400}, {400, 400, 401, 400}, 0.01);
    EXPECT_NEAR(block->scaleY(), 2, 1e-6);
}

TEST_F(Tool, ResizesTheBoxOfAStraightText)
{
    auto* text = place<SimpleTextBox>({900, 400}, "Hello", format, QSizeF(600, 400));
    text->setBodySize({300, 200});
    select(text);
    // The drag changes the body of the text box and not its scale: 300 + 2 * 30 wide and 200 - 2 *
    // 20 high.
    dragBy(handles.tr1Control, {-30, 20});
    EXPECT_EQ(text->bodySize(), QSizeF(360, 160));
    EXPECT_EQ(text->scaleX(), 1);

    QSignalSpy edits(&tools, &TransformTools::editRequested);
    tap(handles.textEditControl);
    EXPECT_EQ(edits.size(), 1);
}

TEST_F(Tool, BendsAnArcTextAndStraightensASlightBend)
{
    auto* text = place<TextBox>({900, 400}, "Hello, wide world", format);
    select(text);
    dragBy(handles.arcControl, {0, -60});
    EXPECT_NEAR(text->arc(), 60, 1e-6);
    // Coming back by 50 leaves an arc of 10, which is under the limit of 12 and becomes exactly 0.
    dragBy(handles.arcControl, {0, 50});
    EXPECT_EQ(text->arc(), 0);
}

TEST_F(Tool, SwatchesRecolourBadgeLayersAndTexts)
{
    // Checks that the tap opened a picker with the right title, then sends its result directly
    // instead of working its controls. Disposing of the picker keeps the next search from finding
    // the old one. A failed assertion leaves only this lambda, not the test.
    const auto pick = [&](ColorControl* swatch, Rgb color, const char* title) {
        tap(swatch);
        auto* picker = find<ColorPicker>();
        ASSERT_TRUE(picker);
        EXPECT_NE(findText(loc(title), picker), nullptr) << title;
        emit picker->completed(color);
        picker->dispose();
    };
    auto* badge = place<Badge>({900, 300},
                               BadgeSource{.textures = "51_00", .colors = "1, 2", .type = "multi-layer-app"});
    auto* text = place<TextBox>({900, 650}, "Hello", format);
    settle();

    select(badge);
    EXPECT_EQ(findAll<ColorControl>().size(), 2);
    EXPECT_EQ(handles.badgeColorControls[1]->color(), 2);
    pick(handles.badgeColorControls[1], 255, "COLOR_OF_PART");
    EXPECT_EQ(badge->source().colors, "1, 255");

    select(text);
    pick(handles.textColorControl, 0x00FF00, "COLOR_OF_TEXT");
    EXPECT_EQ(text->format().color, 0x00FF00);
}

TEST(ToolOfAShortText, KeepsItsHandlesApartAndOffTheLettersAndShowsTheColourOfTheLetters)
{
    for (const QSize size : kStageSizes) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        TestBoard screen(size);
        // A font with colours of its own, which white leaves as they are.
        const TextFormat gold{.font = "gold", .size = std::trunc(Main::MIDDLE_FONT_SIZE), .color = kWhite};
        auto* text = screen.place<TextBox>(QPointF(Main::stageSize().width(), Main::stageSize().height()) / 2,
                                           "Yes", gold);
        // The turn makes bounding boxes on the stage larger than the objects in them, so the
        // checks below measure in the text's own space.
        text->setRotation(0.2);
        screen.board->tools().setTarget(text);
        const ToolHandles& handles = screen.board->tools().handles();
        std::vector<const DisplayObject*> shown;
        for (const DisplayObject* handle : shownIn(&handles)) {
            if (handle->parentContainer() == &handles)
                shown.push_back(handle);
        }
        ASSERT_EQ(shown.size(), 7U);

        // In the text's own upright space, in which the handles are upright squares too. A text's box leaves
        // room around its letters, and a handle may stand at its edge.
        const auto place = [&](const DisplayObject* handle) { return handle->boundsIn(text); };
        const QRectF box = text->ownBounds().adjusted(0.5, 0.5, -0.5, -0.5);
        for (const DisplayObject* handle : shown) {
            SCOPED_TRACE(handle->metaObject()->className());
            EXPECT_FALSE(place(handle).intersects(box));
            for (const DisplayObject* other : shown) {
                if (other != handle) {
                    EXPECT_FALSE(place(handle).intersects(place(other)));
                }
            }
        }

        // Read from the screen, because color() reports the stored white while the swatch shows
        // the font's own gold.
        const QColor swatch =
            screen.screenshot().pixelColor(centerOnStage(handles.textColorControl).toPoint());
        EXPECT_GT(swatch.red(), 200);
        EXPECT_LT(swatch.blue(), 150) << "gold, not white";
        EXPECT_EQ(handles.textColorControl->color(), kWhite) << "the text's own colour, which a picker takes";
    }
}

TEST_F(Tool, SendsACoveringElementToTheBackAndDeletes)
{
    Picture* large = placeBlock({700, 200, 400, 400});
    select(large);
    // Beside the block the large one covers nothing, so there is nothing to send it behind. Moved
    // by 400 it spans 300 to 700 across and 200 to 600 down, and covers the block wholly.
    EXPECT_FALSE(handles.sendBackControl->isVisible());
    dragBy(large, {-400, 0});
    tap(handles.sendBackControl);
    EXPECT_THAT(board->sceneElements(), ElementsAre(large, block));
    EXPECT_FALSE(handles.sendBackControl->isVisible());

    QSignalSpy changes(&tools, &TransformTools::changed);
    tap(handles.deleteControl);
    EXPECT_THAT(board->sceneElements(), ElementsAre(block));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(tools.isVisible());
}

TEST_F(Tool, StaysAboveEveryElementHoweverItCameOnTheBoard)
{
    select(block);
    const QPointF corner = centerOnStage(handles.deleteControl);
    placeBlock({corner.x() - 60, corner.y() - 60, 120, 120}, Qt::blue);
    board->placeElement(std::make_unique<Picture>(Texture(solidImage({50, 50}, Qt::green))), {900, 600});
    EXPECT_EQ(board->childList().back(), &tools);
    EXPECT_NE(pixel(corner.toPoint()), 0x0000FF);
}

TEST_F(Tool, LeavesALockedElementAsAndWhereItIs)
{
    Picture* above = placeBlock({450, 450, 200, 200}, Qt::blue);
    block->setBlocked(true);
    // The lock holds against touches, not against calls: this scale makes the block 300 wide, and
    // the double tap below must not reset it.
    block->setScale(1.5);
    tap(block);
    tap(block);
    dragBy(block, {100, 0});

    EXPECT_EQ(tools.target(), block);
    EXPECT_EQ(block->bounds(), QRectF(250, 250, 300, 300));
    EXPECT_THAT(board->sceneElements(), ElementsAre(block, above));
    EXPECT_EQ(shownHandles(), 0);
    // The veil of the selection lies over all that covers the element.
    EXPECT_THAT(pixel({260, 260}), IsNearColor(0xCC0000, 2));
    // Darkened to 0xCC, 80 percent of full, although the blue element lies over the block here. At
    // (600, 600) it lies outside the block and keeps its full blue.
    EXPECT_THAT(pixel({500, 500}), IsNearColor(0x0000CC, 2));
    EXPECT_EQ(pixel({600, 600}), 0x0000FF);
}

TEST_F(Tool, ADrawingTakesOnlyTheTouchesWithinReachOfItsStrokes)
{
    // Two strokes across the board, over the block: one along y = 100, one down x = 100.
    QImage strokes = solidImage({1280, 800}, Qt::transparent);
    QPainter painter(&strokes);
    painter.fillRect(0, 98, 1280, 4, Qt::green);
    painter.fillRect(98, 0, 4, 800, Qt::green);
    painter.end();
    auto* drawing = place<Picture>({640, 400}, Texture(strokes));
    settle();

    // The strokes reach 2 to either side of 100, so y = 120 is 18 from the edge and hits, while y
    // = 128 is 26 away and misses. Elsewhere the transparent drawing lets touches through to the
    // block.
    const std::vector<Case> cases{
        {{400, 400}, block},   {{600, 120}, drawing}, {{120, 600}, drawing},
        {{600, 128}, nullptr}, {{700, 700}, nullptr}, {{400, 301}, block},
    };
    expectSelections(cases);

    // The reach is the finger's, on the stage, whatever the drawing's scale and mirror: the upright stroke
    // now runs down x = 910.
    drawing->setScale(0.5);
    drawing->flipHor();
    // 890 is 19 from the halved stroke's edge and 880 is 29: a reach that shrank with the drawing
    // would miss the first.
    expectSelections({{{890, 420}, drawing}, {{880, 420}, nullptr}});
}

TEST_F(Tool, AnArcTextTakesOnlyTheTouchesWithinReachOfItsGlyphs)
{
    auto* bent = place<TextBox>({900, 400}, "Hello, wide world", format);
    bent->setArc(120);
    auto* tiny = place<TextBox>({900, 700}, "i", TextFormat{.font = "Arial", .size = 8});
    settle();
    const QRectF middle = letterBounds(bent, 8);
    // Guards the case of y = 390 below, which has to lie well beyond the reach of the glyph to
    // show that the empty part of the bounds takes no touch.
    ASSERT_LT(middle.bottom(), 320);

    // The middle of the bend, the sky under it within its bounds, and a glyph's edge; a tiny text keeps the
    // least touch area around its glyph.
    expectSelections({
        {middle.center(), bent},
        {{900, 390}, nullptr},
        {{900, middle.bottom() + 20}, bent},
        {{900, middle.bottom() + 40}, nullptr},
        {{900, 680}, tiny},
        {{900, 735}, nullptr},
    });

    bent->setScale(0.5);
    // The glyph is now 20 high, so 30 above its middle is 20 beyond its edge and still hits,
    // although the text is half as large.
    const QRectF shrunk = letterBounds(bent, 8);
    expectSelections({{{900, shrunk.center().y() - 30}, bent}, {{900, shrunk.center().y() - 60}, nullptr}});
}

TEST_F(Tool, EveryHandleTakesTheTouchesOfAFingerAroundItAndTheNearerOneWins)
{
    // So small that the icons of its four corner handles overlap.
    Picture* small = placeBlock({700, 400, 12, 12});
    select(small);
    const std::vector<DisplayObject*> corners{handles.tr1Control, handles.deleteControl, handles.tr2Control,
                                              handles.rotateControl};
    for (DisplayObject* handle : corners) {
        ASSERT_TRUE(handle->isVisible());
        const QPointF middle = centerOnStage(handle);
        EXPECT_EQ(stage().hitTest(middle), handle);
        // Points away from the element, where no other handle is nearer; towards it, a neighbour
        // could take the touch.
        const QPointF outwards = (middle - centerOnStage(small)) / length(middle - centerOnStage(small));
        EXPECT_EQ(stage().hitTest(middle + 22 * outwards), handle) << "beyond the icon, within the finger";
        EXPECT_NE(stage().hitTest(middle + 40 * outwards), handle);
    }

    // A corner button above the board: no handle's touch area lies under it.
    auto* button = stage().add<Quad>(QSizeF(80, 160));
    button->setPosition({10, 10});
    tools.keepHandlesClearOf(*button);
    dragBy(block, QPointF(50, 50) - centerOnStage(block));
    ASSERT_EQ(tools.target(), block);
    for (DisplayObject* handle : corners) {
        // Towards the button; what lies beyond the stage's edge no finger touches.
        std::vector<QPointF> towards;
        for (const QPointF side : {QPointF(-23, 0), QPointF(0, -23), QPointF(-23, 23)})
            towards.push_back(centerOnStage(handle) + side);
        std::erase_if(towards,
                      [&](QPointF point) { return !QRectF(QPointF(), stage().size()).contains(point); });
        ASSERT_FALSE(towards.empty()) << "the handle lies on the stage";
        for (const QPointF point : towards)
            EXPECT_EQ(stage().hitTest(point), handle) << point.x() << ", " << point.y();
    }
}

TEST_F(Tool, LetsGoOfAPictureThatRemovesItselfUnderTheFinger)
{
    place<Picture>({900, 400}, "missing.png");
    press({900, 400});
    QSignalSpy changes(&tools, &TransformTools::changed);
    // The picture disappears while the finger is still down, so the move and the release find no
    // element. The counter starts after the press and sees only the loss of the target.
    advance(10.1);
    move({950, 400});
    release();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_FALSE(tools.isVisible());
}

class ToolOnAStage : public testing::TestWithParam<QSize>, public TestBoard {
protected:
    ToolOnAStage()
        : TestBoard(GetParam())
    {
    }
};

TEST_P(ToolOnAStage, KeepsEveryHandleOnTheStageWhereverTheElementLies)
{
    const QRectF stageRect(QPointF(), Main::stageSize());
    const QRectF reachable = stageRect.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    TransformTools& tools = board->tools();
    const TextFormat format{.font = "Arial", .size = 30};
    const std::vector<Element*> elements{
        placeBlock({0, 0, 150, 100}), place<TextBox>({}, "Hello, wide world", format),
        place<SimpleTextBox>({}, "Hello", format, QSizeF(300, 200)),
        place<Badge>({}, BadgeSource{.textures = "51_00", .colors = "1, 2", .type = "multi-layer-app"})};
    settle();

    for (Element* element : elements) {
        for (const QPointF direction :
             {QPointF(-1, -1), {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}) {
            // Puts the element's centre half a stage beyond the edge, at -400 or 1200 across on a
            // stage 800 wide, so the handles cannot simply stand at the element's corners. Only
            // the four diagonal places turn it, by 0.3 either way.
            element->setPosition(stageRect.center() + QPointF(direction.x() * stageRect.width(),
                                                              direction.y() * stageRect.height()));
            element->setRotation(direction.x() * direction.y() * 0.3);
            tools.setTarget(element);
            std::vector<DisplayObject*> shown = shownIn(&tools.handles());
            std::erase_if(shown, [&](const DisplayObject* part) {
                return part->parentContainer() != &tools.handles();
            });
            ASSERT_GE(shown.size(), 4U) << "the corners at least";
            for (const DisplayObject* handle : shown) {
                EXPECT_TRUE(reachable.contains(handle->boundsIn(nullptr)))
                    << element->metaObject()->className() << " towards " << direction.x() << ", "
                    << direction.y();
            }
        }
    }

    // The target is still the badge at the last place, direction (-1, 0). A tap that deletes it
    // proves that the handle also takes touches there, and leaves three of the four elements.
    tap(tools.handles().deleteControl);
    EXPECT_EQ(board->sceneElements().size(), 3) << "the last one lay at the left edge";
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, ToolOnAStage, testing::Values(QSize(800, 480), QSize(1920, 1080)));

}  // namespace
}  // namespace pictureboard
