/*
 * Saves boards as templates, opens them again and checks that elements, pixels and database rows
 * survive. A small board of varied elements comes from compose, and one of 2,000 from
 * saveLargeBoard, which takes long enough to load that a test can break in halfway. Several tests
 * restart between saving and opening, so that what comes back must have been stored. Others
 * disturb a load or a save with touches, clears, another template, a full disk or a reply that
 * breaks off. The built-in templates are opened on a range of stage sizes and editions.
 */
#include "board/templates/ElementRecords.h"
#include "board/tool/LayoutRules.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/stores/FileHold.h"
#include "data/stores/UnusedFiles.h"
#include "data/stores/UserFiles.h"
#include "elements/Badge.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "platform/Storage.h"
#include "services/site/Publisher.h"
#include "support/board/TestBoard.h"
#include "support/data/Editions.h"
#include "support/platform/FullDisk.h"
#include "support/platform/Waiting.h"
#include "support/services/StandInSite.h"

#include <QBuffer>
#include <QPainter>

namespace pictureboard {
namespace {

class Templates : public testing::Test, public TestBoard {
protected:
    /// More than a frame's worth to make, even in a fast build.
    static constexpr int kLargeBoard = 2'000;

    /// A board of symbols, every tenth a photo of its own, saved and cleared. Gives their positions.
    std::vector<QPointF> saveLargeBoard()
    {
        constexpr int kPhotoEvery = 10;
        std::vector<QPointF> positions;
        for (int index = 0; index < kLargeBoard; ++index) {
            // Seven symbols take turns, 01_00 to 01_06, while indexes 0, 10, 20 and so on get a
            // photo file instead, 200 in all.
            QString address = QString("01_%1").arg(index % 7, 2, 10, QChar('0'));
            if (index % kPhotoEvery == 0) {
                address = storageAddress(QString("mysymbols/photo%1.png").arg(index));
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                solidImage({40, 40}, QColor::fromHsv(index % 360, 160, 220)).save(&buffer, "PNG");
                EXPECT_TRUE(writeFile(address, png));
            }
            // Forty go to a row: index 85 falls in column 5 of row 2 and is placed at (225, 124).
            const QPoint cell(index % 40, index / 40);
            const QPointF position(100 + cell.x() * 25, 100 + cell.y() * 12);
            // The position is read back from the placed element, so later comparisons are made
            // against what the board really held.
            positions.push_back(place<Picture>(position, address)->position());
        }
        EXPECT_TRUE(save());
        board->removeAllFromScene();
        settle();
        return positions;
    }

    /// Waits until a load has made some of the elements: those that show so far.
    std::vector<Element*> awaitSomeButNotAll() const
    {
        // Goes on as soon as anything shows. Had all 2,000 come in one go, the check below would
        // fail, and the tests that break in on a load would prove nothing.
        EXPECT_TRUE(waitUntil([&] { return !board->childrenOfType<Element>().empty(); }));
        const std::vector<Element*> shown = board->childrenOfType<Element>();
        EXPECT_LT(shown.size(), kLargeBoard);
        return shown;
    }

    /// Every kind of element and of effect, turned, mirrored and scaled.
    void compose()
    {
        const auto dress = [](Element* element, QPointF scale, double rotation, EffectSettings effect) {
            element->setScale(scale.x(), scale.y());
            element->setRotation(rotation);
            element->takeEffect(effect);
        };
        const EffectSettings shadow{FilterType::DropShadow, 0x202040, 4};
        const EffectSettings glow{FilterType::Glow, 0xFFFF00, 6};
        const EffectSettings adjustment{FilterType::ColorAdjustment, 0, 0, 0.5, -0.2, 0.1, 0.7};
        background->setBackground("st_3");

        // The order and places matter to other tests: they find the drawing as element 1, read the
        // rows by depth and tap the straight text at (400, 600).
        auto* symbol = place<Picture>({200, 200}, "04_07");
        symbol->flipVer();
        dress(symbol, {1.3, 0.7}, 0.4, adjustment);

        // The stroke fills just the left part of the picture, so that mirroring shows in the
        // pixels.
        QImage strokes = solidImage({201, 120}, Qt::transparent);
        QPainter(&strokes).fillRect(0, 0, 80, 100, QColor(0, 120, 0, 200));
        auto* drawing = place<Picture>({300, 300}, Texture(strokes));
        drawing->flipHor();
        dress(drawing, {1.5, 1.5}, -2, shadow);

        const BadgeSource medal{"52_00_0, 52_00_1", "255, -1, 65280", "0.3, 0.7", "", "", "multi-layer-app"};
        dress(place<Badge>({700, 250}, medal), {0.8, 0.8}, 1, glow);

        // Quotes, a line break and Cyrillic letters have to pass through the database and back
        // unchanged. The bent text below adds a carriage return and an emoji.
        auto* straight =
            place<SimpleTextBox>({400, 600}, "It's \"mine\"\nи моё",
                                 TextFormat{"Times", 40, 0x800000, true, true}, QSizeF(640, 400));
        straight->setBodySize({300, 120});
        dress(straight, {0.6, 0.6}, 0.7, glow);

        auto* bent = place<TextBox>({950, 550}, "Dream big\rМечтай 😀", TextFormat{"lobster", 50, 0x0000A0});
        bent->setArc(-35);
        dress(bent, {1.2, 1.2}, -0.3, shadow);
        settle();
    }

    static SqlRows rowsOf(const QString& uid) { return queryUserDatabase("SELECT * FROM `" + uid + '`'); }
};

TEST_F(Templates, ABoardComesBackWithTheSamePixelsAndDoesNotDrift)
{
    compose();
    const QImage composed = screenshot();
    const QString uid = *save();

    std::vector<SqlRows> saves;
    for (int round = 0; round < 3; ++round) {
        // Another background is set first, so the template has to bring its own back.
        background->setBackground("0");
        restart();
        openNewest();
        EXPECT_EQ(Main::TEMPLATE, uid);
        EXPECT_EQ(differingShare(screenshot(), composed, 2), 0);
        // Saving under the same uid feeds each round's result into the next, so small errors that
        // added up would make the last rows differ from the first.
        ASSERT_TRUE(save(uid));
        saves.push_back(rowsOf(uid));
    }
    EXPECT_EQ(saves.front(), saves.back());
    // Four saves leave one template, since saving under a known uid replaces what it held.
    EXPECT_EQ(LoadData::userTemplates.size(), 1);
}

TEST_F(Templates, StoresWholeNumbersAndEachKindsOwnColumns)
{
    compose();
    // Fractions are cut off, not rounded: -35.8 is stored as -35 and 950.8 as 950.
    find<TextBox>()->setArc(-35.8);
    find<TextBox>()->setPosition({950.8, 550.2});
    const SqlRows rows = rowsOf(*save());
    const auto column = [&](const char* name) {
        QStringList values;
        for (const QSqlRecord& row : rows)
            values << row.value(name).toString();
        return values.join('|').toStdString();
    };
    // The kinds use a column for different things: typesymbol holds the arc of the bent text, and
    // fontWeight further down the colours of the badge.
    EXPECT_EQ(column("typesymbol"), "local-storage|local-draw|multi-layer-app|null|-35");
    EXPECT_EQ(column("xpos"), "200|300|700|400|950");
    // The drawing has 0 although compose mirrors it, so its mirroring has to lie in the stored
    // picture. The symbol keeps its flip as a flag in flipver.
    EXPECT_EQ(column("fliphor"), "0|0|0|0|0");
    EXPECT_EQ(column("flipver"), "1|0|0|0|0");
    EXPECT_EQ(column("fontWeight"), "null|null|255, -1, 65280|true|false");
    EXPECT_EQ(column("depth"), "0|1|2|3|4");
    EXPECT_EQ(rows[1].value("source"), find<Picture>()->texName());
}

TEST_F(Templates, ADrawingStaysOutOfThePlayModesHoweverItComesBack)
{
    StandInSite site;
    site.standIn();
    compose();
    // Gives a pair for each element in depth order, so comparing the lists also catches a change
    // in the elements around the drawing.
    const auto roles = [&] {
        std::vector<std::pair<bool, bool>> wheelAndMotions;
        for (const Element* element : board->sceneElements())
            wheelAndMotions.emplace_back(element->isLegalForWheel(), element->isLegalForAnimation());
        return wheelAndMotions;
    };
    const auto composed = roles();
    ASSERT_EQ(composed[1], std::pair(false, false)) << "the drawing";
    const QString uid = *save();
    const auto drawingFile = [&] { return board->childrenOfType<Picture>().at(1)->texName(); };
    const QString file = drawingFile();
    const QString preview = newPreviewAddress();
    ASSERT_TRUE(writeFile(preview, "picture"));
    new Publisher({uid, "Title", "", Main::BG, preview, stage().size(), publishedElements(*board)}, board);
    settle();

    restart();
    openNewest();
    EXPECT_EQ(roles(), composed) << "reopened";
    EXPECT_FALSE(board->sceneElements()[1]->clone()->isLegalForAnimation()) << "cloned";

    ASSERT_TRUE(save(uid));
    restart();
    openNewest();
    EXPECT_EQ(roles(), composed) << "saved again and reopened";
    // The first save had a mirrored drawing to store. The reopened one is no longer mirrored, so
    // saving it again can go on using the same file.
    EXPECT_EQ(drawingFile(), file) << "an unmirrored drawing keeps its file";

    site.standIn();
    loader->open(WebTemplateSample{uid, Main::BG, stage().size()});
    settle();
    EXPECT_EQ(roles(), composed) << "from the site";
}

TEST_F(Templates, AFailedSaveChangesNothing)
{
    compose();
    const QString uid = *save();
    const SqlRows before = rowsOf(uid);
    const QString file = find<Picture>()->texName();
    // Without the badge the board differs from what is stored, so a save that got partway would
    // show in the rows.
    find<Badge>()->dispose();
    {
        const FullDisk full(100);
        EXPECT_FALSE(save(uid));
    }
    EXPECT_EQ(rowsOf(uid), before);
    EXPECT_EQ(find<Picture>()->texName(), file);
}

TEST_F(Templates, RowsAreFittedToThisStage)
{
    const struct {
        ElementKind kind;
        bool builtin;
        double xpos, scale, fontSize;
    } cases[] = {
        {ElementKind::Picture, false, 126.25, 2.5, 31},     {ElementKind::Picture, true, 126.25, 2, 31},
        {ElementKind::Badge, false, 126.25, 2, 31},         {ElementKind::TextBox, false, 126, 2, 31.25},
        {ElementKind::SimpleTextBox, false, 126.25, 2, 31},
    };
    // A template made at 1024 by 640 grows by 1.25 here: 101 becomes 126.25, the width 250 and the
    // font 31.25. A TextBox keeps the font's fraction and loses that of xpos; the other kinds do
    // the reverse. A picture that is not built in also has its scale multiplied, from 2 to 2.5.
    for (const auto& [kind, builtin, xpos, scale, fontSize] : cases) {
        const ElementRow stored{.type = kind, .xpos = 101, .width = 200, .scalex = 2, .fontSize = 25};
        const ElementRow row = stretchedToStage(stored, {.builtin = builtin, .width = 1024, .height = 640});
        EXPECT_EQ(std::tuple(row.xpos, row.scalex, row.fontSize, row.width),
                  std::tuple(xpos, scale, fontSize, 250.0));
        EXPECT_EQ(stretchedToStage(stored, {}), stored);
    }

    const ElementRow photo{.type = ElementKind::Picture, .scalex = 2, .scaley = 2};
    // 1280 / 1024 = 1.25 and 800 / 500 = 1.6, so a scale of 2 becomes 2.5 across and 3.2 down.
    const ElementRow stretched = stretchedToStage(photo, {.width = 1024, .height = 500});
    EXPECT_EQ(std::pair(stretched.scalex, stretched.scaley), std::pair(2.5, 3.2))
        << "each axis by its own factor";
}

TEST_F(Templates, AbsurdNumbersNeitherCrashNorHang)
{
    compose();
    const QString uid = *save();
    for (const char* number : {"1e308", "-1e308", "0", "1e-300", "'NaN'"}) {
        // The rows keep what earlier updates wrote, so absurd sizes also meet absurd scales. The
        // last set puts the scales back to 1, which tries filter and rotation on elements that are
        // not scaled away.
        for (const char* columns : {"scalex = %1, scaley = %1", "width = %1, height = %1, fontSize = %1",
                                    "filtersize = %1, rotation = %1, scalex = 1, scaley = 1"}) {
            queryUserDatabase("UPDATE `" + uid + "` SET " + QString(columns).arg(number));
            openNewest();
            EXPECT_EQ(board->sceneElements().size(), 5);
            tap({400, 600});
            screenshot();
        }
    }
}

TEST_F(Templates, OpeningAnotherOrClearingAbandonsALoad)
{
    placeBlock({0, 0, 50, 50});
    ASSERT_TRUE(save());
    const TemplateSample builtin = sampleOf(LoadData::builtinTemplates.first());
    loader->open(builtin);
    openNewest();
    // The newest template holds a single block, so a further element would have come from the
    // abandoned load.
    EXPECT_EQ(board->sceneElements().size(), 1);

    loader->open(builtin);
    board->removeAllFromScene();
    settle();
    EXPECT_THAT(board->sceneElements(), testing::IsEmpty());
    EXPECT_EQ(Main::TEMPLATE, std::nullopt);
    // The clear takes away the elements and the current template, but the background that the load
    // had set stays.
    EXPECT_EQ(Main::BG, builtin.bgimage);
}

TEST_F(Templates, RowsClearWhatWasAddedWhileTheyWereRead)
{
    placeBlock({0, 0, 50, 50});
    ASSERT_TRUE(save());
    for (const TemplateSample& sample :
         {sampleOf(LoadData::userTemplates.first()), sampleOf(LoadData::builtinTemplates.first())}) {
        loader->open(sample);
        // The guard turns false once its element is gone, which shows that the arriving rows
        // cleared the block.
        const Guard<Element> meanwhile = placeBlock({500, 500, 50, 50}, Qt::blue);
        settle();
        EXPECT_FALSE(meanwhile) << "it lies under the template";
        EXPECT_FALSE(board->sceneElements().empty());
    }
}

TEST_F(Templates, ALargeBoardComesBackOverSeveralFramesAndTakesTouchesMeanwhile)
{
    const std::vector<QPointF> positions = saveLargeBoard();
    const QString uid = LoadData::userTemplates.first().uid;
    loader->open(sampleOf(LoadData::userTemplates.first()));
    const std::vector<Element*> early = awaitSomeButNotAll();
    EXPECT_TRUE(heldFileNames().contains(heldTemplateName(uid))) << "what is still to come stays held";
    // A finger drags the topmost element that has come, and the user adds another.
    Element* dragged = early.back();
    const QPointF start = grabPointOnStage(dragged);
    // The touches are processed one after another with no frame between them, so the whole drag
    // happens while the load is halfway.
    for (const TouchReport& touch :
         {TouchReport{0, TouchPhase::Began, start}, TouchReport{0, TouchPhase::Moved, start + QPointF(30, 0)},
          TouchReport{0, TouchPhase::Ended, start + QPointF(30, 0)}})
        stage().touches().process({&touch, 1});
    const Guard<Element> added = placeBlock({500, 500, 50, 50}, Qt::blue);
    settle();

    const std::vector<Element*> elements = board->sceneElements();
    EXPECT_FALSE(heldFileNames().contains(heldTemplateName(uid)));
    ASSERT_EQ(elements.size(), kLargeBoard + 1);
    EXPECT_EQ(elements.back(), added.get()) << "what the user added stays on top";
    for (int index = 0; index < kLargeBoard; ++index) {
        // The dragged element was the last of the early ones: if 300 had come by then, its index
        // is 299.
        if (index != std::ssize(early) - 1) {
            EXPECT_EQ(elements[index]->position(), positions[index]) << index;
            continue;
        }
        // The guides may pull the dragged one by a few pixels towards a neighbour's edge.
        EXPECT_LT(QLineF(elements[index]->position(), positions[index] + QPointF(30, 0)).length(), 12)
            << index;
    }
}

TEST_F(Templates, WhatReadsTheWholeBoardWhileItComesBackFindsAllOfIt)
{
    const std::vector<QPointF> positions = saveLargeBoard();
    loader->open(sampleOf(LoadData::userTemplates.first()));
    // The save that follows has to bring in the rest of the load first, or the elements still to
    // come would be lost from the stored template.
    awaitSomeButNotAll();

    // Saved over itself before it has all come back, the template keeps every element.
    ASSERT_TRUE(save());
    board->removeAllFromScene();
    settle();
    loader->open(sampleOf(LoadData::userTemplates.first()));
    settle();
    const std::vector<Element*> elements = board->sceneElements();
    ASSERT_EQ(elements.size(), kLargeBoard);
    for (int index = 0; index < kLargeBoard; ++index)
        EXPECT_EQ(elements[index]->position(), positions[index]) << index;

    // A clear in the middle of a load leaves nothing of it to come.
    board->removeAllFromScene();
    loader->open(sampleOf(LoadData::userTemplates.first()));
    awaitSomeButNotAll();
    board->removeAllFromScene();
    // Checked at once and again after settling: reading the board must not finish the dropped
    // load, and none of it may arrive later.
    EXPECT_TRUE(board->sceneElements().empty());
    settle();
    EXPECT_TRUE(board->sceneElements().empty());
}

TEST_F(Templates, APublishedBoardComesBackFromTheSiteWithTheSamePixels)
{
    StandInSite site;
    site.standIn();
    compose();
    const QImage composed = screenshot();
    const QString uid = *save();
    const QString preview = newPreviewAddress();
    ASSERT_TRUE(writeFile(preview, "picture"));
    new Publisher({uid, "Title", "", Main::BG, preview, stage().size(), publishedElements(*board)}, board);
    settle();

    // The sample carries a uid, a background and a size but no elements, so these have to come
    // from the site.
    const WebTemplateSample sample{uid, Main::BG, stage().size()};
    loader->open(sample);
    settle();
    EXPECT_EQ(differingShare(screenshot(), composed, 2), 0);

    // A template opened before the site has answered is the one that stays.
    const TemplateSample builtin = sampleOf(LoadData::builtinTemplates.first());
    loader->open(builtin);
    settle();
    const auto builtinElements = board->sceneElements().size();
    // Two loads are started back to back; what the site answers to the first must not reach the
    // board that the second has taken over.
    loader->open(sample);
    loader->open(builtin);
    settle();
    EXPECT_EQ(board->sceneElements().size(), builtinElements);
    EXPECT_EQ(Main::BG, builtin.bgimage);

    site.misbehave("/getsymbols.php", StandInSite::Fault::CutOff);
    // A reply that breaks off leaves an empty board and a message, with nothing kept of the
    // template opened before.
    loader->open(sample);
    settle();
    EXPECT_THAT(board->sceneElements(), testing::IsEmpty());
    EXPECT_TRUE(findText(loc("FAILED_DATA")));
}

class BuiltInTemplates : public testing::TestWithParam<std::tuple<QSize, std::string>> {};

TEST_P(BuiltInTemplates, OpenWholeAndOnTheStage)
{
    // The test makes its own board, since stage size and edition come from the parameter. All
    // templates are then opened on it in turn, each over the one before.
    TestBoard test(std::get<0>(GetParam()), QString::fromStdString(std::get<1>(GetParam())));
    for (const BuiltinTemplateRow& row : LoadData::builtinTemplates) {
        SCOPED_TRACE(qPrintable(row.uid));
        test.loader->open(sampleOf(row));
        test.settle();
        test.saveShot("template-" + row.uid);

        EXPECT_GT(test.board->sceneElements().size(), 5);
        for (const Picture* picture : findAll<Picture>())
            EXPECT_TRUE(picture->texture());
        for (const Badge* badge : findAll<Badge>())
            EXPECT_TRUE(badge->isLayerValid(0));
        // Otherwise the first touch would make an element jump.
        for (const Element* element : test.board->sceneElements())
            EXPECT_EQ(stickOutCorrection(element->bounds(), Main::stageSize()), QPointF())
                << "element " << test.board->childIndex(element) - 1;
    }
}

// Combine pairs each stage size with each edition, so the number of tests is the product of the
// two lists.
INSTANTIATE_TEST_SUITE_P(, BuiltInTemplates,
                         testing::Combine(testing::ValuesIn(kStageSizes), testing::ValuesIn(everyEdition())));

}  // namespace
}  // namespace pictureboard
