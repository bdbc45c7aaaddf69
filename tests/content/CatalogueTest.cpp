/*
 * Walks through the shipped catalogue and checks that its symbols, affirmations, templates and
 * backgrounds have texts in the right language and files that can be read. The fixture loads the
 * data for one edition and scale, and each test then goes through the lists in LoadData. Most
 * pictures pass through pictureAt(), which rejects unreadable and single-coloured ones, and badges
 * through checkBadge(), which also compares their layers. A last test, independent of the
 * editions, matches the credits with the installed licence files.
 */
#include "content/ApplicationFiles.h"
#include "data/LoadData.h"
#include "data/Main.h"
#include "data/records/BackgroundValue.h"
#include "data/records/SymbolStem.h"
#include "data/records/SymbolType.h"
#include "data/stores/Templates.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "support/data/Editions.h"
#include "support/data/LoadedData.h"
#include "support/platform/Waiting.h"

#include <QRegularExpression>

#include <set>

namespace pictureboard {
namespace {

constexpr int kSymbolSide = 256;
constexpr int kFirstBadgeCategoryId = 50;

/// The shipped data as the application reads it, in one edition and at one scale.
class ShippedCatalogue : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    // Has to stay above data, whose initialiser uses it, because members are initialised in the
    // order of their declaration.
    const int scale = std::get<int>(GetParam());
    // The stage is 1280 × 800 at scale 1 and 2560 × 1600 at scale 2.
    const LoadedData data{QSize(1280, 800) * scale,
                          QString::fromStdString(std::get<std::string>(GetParam()))};
};

INSTANTIATE_TEST_SUITE_P(, ShippedCatalogue,
                         testing::Combine(testing::ValuesIn(everyEdition()), testing::Values(1, 2)));

bool isBlank(const QImage& image)
{
    // A copy filled with the colour of the first pixel equals the image just when it has a single
    // colour, full transparency included.
    QImage blank = image;
    blank.fill(image.pixelColor(0, 0));
    return image == blank;
}

/// The picture at an address, which must show something.
QImage pictureAt(const QString& address)
{
    const Result<QImage> image = readImage(address);
    if (!image) {
        ADD_FAILURE() << qPrintable(address + ": " + image.failure().message);
        // The caller goes on with a null image, so a size comparison after this may fail as well.
        return {};
    }
    EXPECT_FALSE(isBlank(*image)) << qPrintable(address);
    return *image;
}

void expectLanguageOfEdition(const QString& text)
{
    // Russian text needs Cyrillic and must have no Latin letters; elsewhere it is the reverse.
    // Text without letters fails in either case.
    const bool isRussian = Main::LOCALE == "ru";
    EXPECT_EQ(text.contains(QRegularExpression("\\p{Cyrillic}")), isRussian) << qPrintable(text);
    EXPECT_EQ(text.contains(QRegularExpression("\\p{Latin}")), !isRussian) << qPrintable(text);
}

/// Checks the files of a badge in the folder that it is read from, and returns its number of layers.
qsizetype checkBadge(const QString& textures, const QString& colors, bool isStored)
{
    const auto address = [&](const QString& ending) {
        const QString path = cataloguePath(textures, Main::APP_SCALE, ending);
        return isStored ? storageAddress(path) : path;
    };
    const QStringList layers = textures.split(", ");
    // Both lists are separated by a comma and a space, with one colour for each layer.
    EXPECT_EQ(colors.split(", ").size(), layers.size());
    const QSize size = pictureAt(address(".png")).size();
    // A badge of one layer is complete with its single picture and has no atlas.
    if (layers.size() == 1)
        return 1;

    const QImage atlas = pictureAt(address("_a.png"));
    QStringList names;
    for (const Attributes& region : elementsOf(localPath(address("_a.xml")).value(), "SubTexture")) {
        names << region["name"];
        const QRect place(region["x"].toInt(), region["y"].toInt(), region["width"].toInt(),
                          region["height"].toInt());
        // Each layer covers the full size of the badge, so that layers can be laid over each other
        // without offsets.
        EXPECT_TRUE(place.size() == size && atlas.rect().contains(place));
        EXPECT_FALSE(isBlank(atlas.copy(place))) << qPrintable(region["name"]);
    }
    // The regions must follow the order of the texture list, not just hold the same names.
    EXPECT_EQ(names, layers);
    return layers.size();
}

TEST_P(ShippedCatalogue, SymbolsAreNumberedAsTheBrowserExpects)
{
    ASSERT_GT(LoadData::symbolsCat.size(), Main::BADGE_CATEGORY);
    for (int position = 0; const SymbolItem& category : LoadData::symbolsCat) {
        // The increment happens here, so position counts from 1 in the next line. If
        // BADGE_CATEGORY were 8, the first category would get id 1, the eighth 8, the ninth 50 and
        // the tenth 51.
        const int badgePosition = position++ - Main::BADGE_CATEGORY;
        const int id = badgePosition < 0 ? position : kFirstBadgeCategoryId + badgePosition;
        EXPECT_EQ(category.categoryId, id);
        expectLanguageOfEdition(category.title);

        int index = 0;
        for (const SymbolItem& symbol : LoadData::symbols) {
            if (symbol.categoryId != id)
                continue;
            // Numbers run from 00 without gaps in list order: the third symbol of category 1 is
            // "01_02".
            EXPECT_EQ(symbol.names, QString::asprintf("%02d_%02d", id, index++));
            EXPECT_EQ(symbol.isBadge, badgePosition >= 0);
        }
        EXPECT_GE(index, 10) << "category " << id;
    }
}

TEST_P(ShippedCatalogue, EverySymbolHasItsTextsAndPictures)
{
    ASSERT_EQ(Main::APP_SCALE, scale);
    std::set<qsizetype> layerCounts;
    for (const SymbolItem& symbol : LoadData::symbols) {
        SCOPED_TRACE(qPrintable(symbol.names));
        expectLanguageOfEdition(symbol.title);
        expectLanguageOfEdition(symbol.desc);
        EXPECT_EQ(symbol.file, symbolAddress(symbol.names));
        if (symbol.isBadge) {
            EXPECT_TRUE(symbol.textures.startsWith(symbol.names));
            layerCounts.insert(checkBadge(symbol.textures, symbol.colors, isStorageAddress(symbol.file)));
        } else {
            EXPECT_EQ(pictureAt(symbol.file).size(), QSize(kSymbolSide, kSymbolSide) * scale);
        }
    }
    // The set is sorted and holds each count once, so badges of one, two, three and four layers
    // must occur, and no others.
    EXPECT_THAT(layerCounts, testing::ElementsAre(1, 2, 3, 4));
}

TEST_P(ShippedCatalogue, AffirmationsAreDistinctAndGroupedUnderIcons)
{
    QSet<QString> texts;
    QStringList categories;
    for (const AffirmRow& row : LoadData::affirmations) {
        expectLanguageOfEdition(row.text);
        texts << row.text;
        // A row of the same category continues the group. For categories A, A, B, A the fourth row
        // fails the check below, since a category may not return once left.
        if (!categories.isEmpty() && categories.last() == row.category)
            continue;
        EXPECT_FALSE(categories.contains(row.category)) << qPrintable(row.category);
        categories << row.category;
        expectLanguageOfEdition(row.category);
        // The first row of a group names the icon of its category.
        pictureAt(cataloguePath(row.categoryId, scale));
    }
    // The set drops repeated texts, so a duplicate makes it smaller than the list.
    EXPECT_EQ(texts.size(), LoadData::affirmations.size());
    EXPECT_GE(categories.size(), 10);
}

void checkElement(const ElementRow& element)
{
    SCOPED_TRACE(qPrintable(element.source));
    // Just the position is checked, edges included; the element may reach beyond the template.
    EXPECT_TRUE(QRectF(0, 0, Main::TEMPLATE_W, Main::TEMPLATE_H).contains(element.xpos, element.ypos));
    if (element.type == ElementKind::Picture) {
        EXPECT_EQ(element.typesymbol, toText(symbolTypeOf(element.source)));
        pictureAt(symbolAddress(element.source));
    } else if (element.type == ElementKind::Badge) {
        const bool isStored = stemIndex(element.source) >= kFirstStoredIndex;
        // Badge elements carry their layer colours in fontWeight. A stored badge of two layers
        // must be "multi-layer-local", and one of a single layer from the application
        // "one-layer-app".
        const bool isLayered = checkBadge(element.source, element.fontWeight, isStored) > 1;
        EXPECT_EQ(element.typesymbol,
                  QString(isLayered ? "multi" : "one") + "-layer-" + (isStored ? "local" : "app"));
    } else {
        // For the remaining kinds, source is the text itself.
        expectLanguageOfEdition(element.source);
        EXPECT_TRUE(Main::FONTS.contains(element.fontFamily)) << qPrintable(element.fontFamily);
    }
}

TEST_P(ShippedCatalogue, TemplatesResolveAndShowEveryKindAndEffect)
{
    std::set<ElementKind> kinds;
    std::set<FilterType> effects;
    for (const BuiltinTemplateRow& row : LoadData::builtinTemplates) {
        SCOPED_TRACE(qPrintable(row.uid));
        expectLanguageOfEdition(row.name);
        expectLanguageOfEdition(row.desc);
        pictureAt(Main::LOCALE + row.image);
        EXPECT_TRUE(fileExists(backgroundAddress(row.bgimage)));

        const auto elements = await<QList<ElementRow>>(
            [&](QObject* context, auto done) { readTemplate(sampleOf(row), context, done); });
        // Stops here on a failed or empty read, as the loop dereferences the result.
        ASSERT_TRUE(elements && !elements->isEmpty());
        for (const ElementRow& element : *elements) {
            checkElement(element);
            kinds.insert(element.type);
            effects.insert(element.effect.filterType);
        }
    }
    // The templates need not each be varied, but together they must use four kinds of element and
    // four filter types.
    EXPECT_EQ(kinds.size(), 4);
    EXPECT_EQ(effects.size(), 4);
}

TEST_P(ShippedCatalogue, EveryBackgroundThatIsOfferedExists)
{
    // Numbers start at 1 and end before MAX_BACKGROUND, which is itself not offered.
    for (int number = 1; number < Main::MAX_BACKGROUND; ++number) {
        EXPECT_TRUE(fileExists(backgroundAddress(pictureBackground(number)))) << number;
        for (const double height : {0, 551, 1150})
            pictureAt(backgroundThumbnail(pictureBackground(number), {0, height}));
    }
    for (int number = 1; number < Main::MAX_PATTERNS; ++number)
        pictureAt(backgroundAddress(tileBackground(number)));
    pictureAt(kProtectedPreview);
}

TEST(Credits, NameExactlyTheLicenceTextsThatAreInstalled)
{
    QSet<QString> named;
    // Matches file names in backquotes and captures them without the quotes. The folder is added
    // so that they compare with the paths from filesIn().
    for (const auto& match : QRegularExpression(R"(`([\w.-]+\.txt)`)").globalMatch(contentOf("CREDITS.md")))
        named << "licences/" + match.captured(1);
    // Without this, credits that name nothing would agree with an empty folder.
    EXPECT_FALSE(named.isEmpty());
    EXPECT_THAT(filesIn("licences"), testing::UnorderedElementsAreArray(named));
}

}  // namespace
}  // namespace pictureboard
