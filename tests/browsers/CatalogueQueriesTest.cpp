/*
 * Runs the catalogue queries over short literal lists and compares the ids they return, in order.
 */
#include "browsers/catalogue/CatalogueQueries.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

using Ids = std::vector<int>;

const QList<AffirmRow> kRows{
    {1, "01_00", "", "Nameless love"},      {2, "02_00", "Love", "Love finds me"},
    {3, "02_00", "Love", "Любовь со мной"}, {4, "03_00", "Work", "I LOVE it"},
    {5, "04_00", "Love", "I am kind"},
};

Ids idsOf(const std::vector<AffirmRow>& rows)
{
    Ids ids;
    for (const AffirmRow& row : rows)
        ids.push_back(row.id);
    return ids;
}

TEST(CatalogueQueries, EachRunIsACategoryThatListsEveryRunOfItsName)
{
    // Rows 2 and 3 are one run, shown by its first row. Row 5 opens another "Love" run because
    // "Work" lies between, and row 1, having no category, opens none.
    EXPECT_EQ(idsOf(affirmationCategories(kRows)), (Ids{2, 4, 5}));
    EXPECT_EQ(idsOf(affirmationsOfCategory(kRows, "Love")), (Ids{2, 3, 5}));
}

TEST(CatalogueQueries, SearchesIgnoreCaseOnBothSides)
{
    // "work" is just the category of row 4, so its empty result shows that categories are not
    // searched.
    const std::pair<QString, Ids> cases[] = {
        {"Love", {1, 2, 4}}, {"love", {1, 2, 4}}, {"любовь", {3}}, {"МНОЙ", {3}}, {"work", {}}};
    for (const auto& [query, ids] : cases)
        EXPECT_EQ(idsOf(findAffirmations(kRows, query)), ids) << qPrintable(query);

    // Symbol 2 holds the word in its category alone and must stay out.
    const QList<SymbolItem> symbols{{.uid = 1, .title = "Солнце"},
                                    {.uid = 2, .title = "Moon", .category = "Солнце"},
                                    {.uid = 3, .desc = "Греет, как солнце"}};
    using testing::Field;
    EXPECT_THAT(findSymbols(symbols, "СОЛН"),
                testing::ElementsAre(Field(&SymbolItem::uid, 1), Field(&SymbolItem::uid, 3)));
}

}  // namespace
}  // namespace pictureboard
