#include "board/ElementKinds.h"

#include "board/Board.h"
#include "board/templates/ElementRecords.h"
#include "data/Main.h"
#include "data/stores/ElementTable.h"
#include "dialogs/element/Cloning.h"
#include "platform/SqlSession.h"
#include "support/controls/TestScreen.h"

#include <QTemporaryDir>

namespace pictureboard {
namespace {

/// An element of the kind, with something in every column that the kind keeps, in whole numbers.
WebElementItem sampleOf(ElementKind kind)
{
    WebElementItem record{{.type = kind,
                           .xpos = 300,
                           .ypos = 200,
                           .scalex = 2,
                           .scaley = 0.5,
                           .rotation = 0.25,
                           .effect = {FilterType::Glow, 0xFFFF00, 6}}};
    switch (kind) {
    case ElementKind::Picture:
        record.typesymbol = "local-app";
        record.source = "01_00";
        record.fliphor = true;
        record.paid = 1;
        break;
    case ElementKind::Badge:
        record.typesymbol = "multi-layer-app";
        record.source = "52_00_0, 52_00_1";
        record.fontFamily = "assets/symbols/1x/52/52_00_a.xml";
        record.fontWeight = "255, -1, 65280";
        record.fontStyle = "0.3, 0.7";
        break;
    case ElementKind::SimpleTextBox:
    case ElementKind::TextBox:
        record.source = kind == ElementKind::TextBox ? "Dream big\rМечтай" : "It's mine\nи моё";
        record.typesymbol = kind == ElementKind::TextBox ? "-35" : kNullText;
        record.fontFamily = "Times";
        record.fontWeight = "true";
        record.fontStyle = "false";
        record.fontSize = 40;
        record.color = 0x800000;
        record.width = 300;
        record.height = 120;
        break;
    }
    return record;
}

/// What the site serves back of a record that was published.
XmlFields servedBack(const QJsonObject& published)
{
    XmlFields fields;
    for (auto field = published.begin(); field != published.end(); ++field)
        fields[field.key()] = field->isString() ? field->toString() : field->toVariant().toString();
    return fields;
}

/// What a copy of the element keeps, with the box that it has made for itself: a picture its scale and turn
/// but not its effect, its mirrors and its price, a text its effect but not its scale and turn.
WebElementItem copyOf(WebElementItem original, const WebElementItem& copy)
{
    original.xpos += Main::GAP;
    original.ypos += Main::GAP;
    original.depth = 1;
    original.width = copy.width;
    original.height = copy.height;
    if (original.type == ElementKind::Picture) {
        original.effect = defaultEffect();
        original.fliphor = original.flipver = false;
        original.paid = 0;
    } else {
        original.scalex = original.scaley = 1;
        original.rotation = 0;
    }
    return original;
}

/// Each column that the two records hold differently, with both values.
std::string differences(const WebElementItem& first, const WebElementItem& second)
{
    const auto columns = [](const WebElementItem& item) {
        QJsonObject all = toJson(item, {});
        all["name"] = item.name;
        all["fontFamily"] = item.fontFamily;
        all["fontWeight"] = item.fontWeight;
        all["fontStyle"] = item.fontStyle;
        all["fontSize"] = item.fontSize;
        all["color"] = int(item.color);
        all["typeSymbol"] = item.typesymbol;
        return all;
    };
    const QJsonObject one = columns(first);
    const QJsonObject other = columns(second);
    QStringList said;
    for (const QString& key : one.keys()) {
        if (one[key] != other[key])
            said << key + ": " + one[key].toVariant().toString() + " / " + other[key].toVariant().toString();
    }
    return said.join(", ").toStdString();
}

/// Every kind comes back as it was from its record, from its table and from the site, and a copy of one that
/// offers copying keeps what its kind keeps.
TEST(EveryKind, ComesBackFromItsRecordItsTableTheSiteAndItsCopy)
{
    TestScreen screen;
    const QTemporaryDir folder;
    SqlSession session(folder.filePath("elements.db"));
    for (const auto& [kind, name] : kElementKinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(elementKindOf(name), kind);
        Board& board = *screen.stage().add<Board>();
        const WebElementItem sample = sampleOf(kind);
        board.addChild(buildElement(sample));
        screen.settle();

        ASSERT_EQ(publishedElements(board).size(), 1);
        WebElementItem described = publishedElements(board).first();
        EXPECT_EQ(described.type, kind);
        // The box is the element's own, but for the straight text that is made with one.
        if (kind != ElementKind::SimpleTextBox) {
            described.width = sample.width;
            described.height = sample.height;
        }
        EXPECT_EQ(described, sample) << differences(described, sample);

        ASSERT_TRUE(writeElementTable(session, "kind", {sample}));
        const auto stored = readElementTable(session, "kind");
        ASSERT_TRUE(stored);
        EXPECT_EQ(*stored, QList<ElementRow>{sample});

        const QJsonObject published = toJson(sample, "uid");
        EXPECT_EQ(published["type"], name);
        const auto served = readWebElement(kind, servedBack(published));
        ASSERT_TRUE(served);
        EXPECT_EQ(*served, sample) << differences(*served, sample);

        if (offers(kind, ElementAction::Clone)) {
            cloneOnBoard(*board.sceneElements().front(), board);
            screen.settle();
            ASSERT_EQ(publishedElements(board).size(), 2);
            const WebElementItem copy = publishedElements(board).last();
            const WebElementItem expected = copyOf(sample, copy);
            EXPECT_EQ(copy, expected) << differences(copy, expected);
        }
        board.dispose();
    }
}

}  // namespace
}  // namespace pictureboard
