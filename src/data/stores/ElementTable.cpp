/*
 * Keeps the elements of a template in a table of their own, named by its uid, with one row for
 * each element. Writing drops the old table, creates it from kColumns and inserts the rows, and
 * each step runs only if the one before succeeded. Reading goes by column name and stops early at
 * a kind it does not know. The uid is quoted wherever it is put into a statement here, since SQL
 * cannot bind a table's name as a value.
 */
#include "data/stores/ElementTable.h"

namespace pictureboard {

namespace {

struct Column {
    const char* name;
    const char* type;
};

// Both the table's definition and the names for the insert are made from this list. A column added
// here needs its value at the same place in valuesOf, and its own line in elementOf.
constexpr Column kColumns[]{
    {"type", "VARCHAR"},       {"typesymbol", "VARCHAR"}, {"source", "VARCHAR"},
    {"xpos", "INTEGER"},       {"ypos", "INTEGER"},       {"width", "INTEGER"},
    {"height", "INTEGER"},     {"fliphor", "INTEGER"},    {"flipver", "INTEGER"},
    {"scalex", "FLOAT"},       {"scaley", "FLOAT"},       {"rotation", "FLOAT"},
    {"depth", "INTEGER"},      {"name", "VARCHAR"},       {"fontFamily", "VARCHAR"},
    {"fontWeight", "VARCHAR"}, {"fontStyle", "VARCHAR"},  {"fontSize", "INTEGER"},
    {"color", "INTEGER"},      {"filtertype", "INTEGER"}, {"filtercolor", "INTEGER"},
    {"filtersize", "INTEGER"}, {"filtersat", "FLOAT"},    {"filtercon", "FLOAT"},
    {"filterbri", "FLOAT"},    {"filterhue", "FLOAT"},
};

/// In the order of kColumns.
QVariantList valuesOf(const ElementRow& row)
{
    const EffectSettings& effect = row.effect;
    // Values meet their columns by position alone, 26 of each, so a swap here would store a value
    // under the wrong name without an error. The fields that are not whole in memory pass through
    // storedWhole where their column is an INTEGER.
    return {toText(row.type),
            row.typesymbol,
            row.source,
            storedWhole(row.xpos),
            storedWhole(row.ypos),
            storedWhole(row.width),
            storedWhole(row.height),
            int{row.fliphor},
            int{row.flipver},
            row.scalex,
            row.scaley,
            row.rotation,
            row.depth,
            row.name,
            row.fontFamily,
            row.fontWeight,
            row.fontStyle,
            storedWhole(row.fontSize),
            row.color,
            static_cast<int>(effect.filterType),
            effect.filterColor,
            storedWhole(effect.filterSize),
            effect.filterSaturation,
            effect.filterContrast,
            effect.filterBrightness,
            effect.filterHue};
}

ElementRow elementOf(ElementKind kind, const QSqlRecord& record)
{
    const auto text = [&](const QString& column) { return storedText(record.value(column)); };
    const auto number = [&](const QString& column) { return storedNumber(record.value(column)); };
    // The kind comes from the caller, which has already recognised it. Any number but 1 in a flip
    // column reads as not flipped. The finished row goes through bounded, so that no caller gets
    // the numbers just as the table held them.
    return bounded({.type = kind,
                    .typesymbol = text("typesymbol"),
                    .source = text("source"),
                    .xpos = number("xpos"),
                    .ypos = number("ypos"),
                    .width = number("width"),
                    .height = number("height"),
                    .fliphor = number("fliphor") == 1,
                    .flipver = number("flipver") == 1,
                    .scalex = number("scalex"),
                    .scaley = number("scaley"),
                    .rotation = number("rotation"),
                    .depth = storedWhole(number("depth")),
                    .name = text("name"),
                    .fontFamily = text("fontFamily"),
                    .fontWeight = text("fontWeight"),
                    .fontStyle = text("fontStyle"),
                    .fontSize = number("fontSize"),
                    .color = storedColor(number("color")),
                    .effect = {.filterType = filterTypeOf(storedWhole(number("filtertype"))),
                               .filterColor = storedColor(number("filtercolor")),
                               .filterSize = number("filtersize"),
                               .filterSaturation = number("filtersat"),
                               .filterContrast = number("filtercon"),
                               .filterBrightness = number("filterbri"),
                               .filterHue = number("filterhue")}});
}

/// A uid comes from a row, and must never cost the user one of the database's own tables.
bool isReserved(const QString& uid)
{
    // Case is ignored because SQLite ignores it in table names: a uid of "Options" would otherwise
    // reach the table options.
    return QStringList{"options", "myaffirm", "usersymbols", "usertemplates"}.contains(uid,
                                                                                       Qt::CaseInsensitive);
}

}  // namespace

Result<QList<ElementRow>> readElementTable(SqlSession& session, const QString& uid)
{
    // No order is asked for, so the elements' stacking follows the order in which SQLite gives the
    // rows.
    const auto records = session.query("SELECT * FROM " + quoteIdentifier(uid));
    if (!records)
        return records.failure();
    QList<ElementRow> elements;
    for (const QSqlRecord& record : *records) {
        const auto kind = elementKindOf(record.value("type").toString());
        // The rows after this one are left out too, and the call still succeeds: a known, an
        // unknown and a known kind give one element.
        if (!kind)
            break;
        elements += elementOf(*kind, record);
    }
    return elements;
}

Result<> writeElementTable(SqlSession& session, const QString& uid, const QList<ElementRow>& elements)
{
    QStringList names;
    // SQLite numbers the rows itself, as id is not among the names given to the insert.
    QString definition = "id INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const auto& [name, type] : kColumns) {
        names += name;
        // The first round appends ", type VARCHAR" to the definition.
        definition += QString(", %1 %2").arg(name, type);
    }
    QList<QVariantList> rows;
    std::ranges::transform(elements, std::back_inserter(rows), valuesOf);

    // The old elements are gone from here on, and only the caller's transaction can bring them
    // back if a later step fails. For a reserved uid the drop does nothing and reports success;
    // CREATE TABLE then fails on the table that exists, so no element is inserted into it.
    Result<> result = dropElementTable(session, uid);
    if (result)
        result = session.execute("CREATE TABLE " + quoteIdentifier(uid) + " (" + definition + ')');
    return result ? session.insert(uid, names, rows) : result;
}

Result<> dropElementTable(SqlSession& session, const QString& uid)
{
    // A reserved uid counts as success, so a caller that removes such a template can go on with
    // its other steps.
    return isReserved(uid) ? Result<>() : session.execute("DROP TABLE IF EXISTS " + quoteIdentifier(uid));
}

}  // namespace pictureboard
