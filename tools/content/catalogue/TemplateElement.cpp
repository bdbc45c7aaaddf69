/*
 * Turns one line of a template into values for the element table. `elementColumns` reads the
 * position and transform, then passes one `Settings` object through the steps for the kind of
 * element and for its effect. Reading a setting removes it from that shared object, so whatever
 * remains at the end is a word that no step wanted, and the row is rejected. A new setting must
 * therefore be read before that last check.
 */
#include "catalogue/TemplateElement.h"

#include "catalogue/Badge.h"
#include "catalogue/Symbols.h"
#include "core/Cells.h"

#include <QtMath>

namespace pictureboard::content {

namespace {

// These numbers are written to the `filtertype` column as they stand, so changing one changes the
// stored data.
enum class Effect { Shadow = 1, Glow = 2, Adjustment = 3 };

/// The "name=value" words of an element. Reading one uses it up, so that a misspelt one is noticed.
class Settings {
public:
    explicit Settings(const Row& row)
        : m_row(row)
    {
        // "turn=45" is split at its first equals sign. A bare word such as "bold" gets an empty
        // value and serves as a flag. When a name is repeated, the last value wins.
        for (const QString& word : row["settings"].split(' ', Qt::SkipEmptyParts))
            m_values.insert(word.section('=', 0, 0), word.section('=', 1));
    }

    const Row& row() const { return m_row; }
    bool has(const QString& name) const { return m_values.contains(name); }
    // Only the presence of the word counts, whatever value follows it.
    bool flag(const QString& name) { return m_values.remove(name); }
    double number(const QString& name) { return numberIn(m_row, text(name)); }
    // The usual value stands in only for an absent setting; "scale=" with nothing after it is
    // still rejected as no number.
    double number(const QString& name, double usual) { return has(name) ? number(name) : usual; }

    QString text(const QString& name)
    {
        if (!has(name))
            m_row.reject("the setting " + name + " is missing");
        // Taking the value means that a second read of the same name would be rejected as missing.
        return m_values.take(name);
    }

    void rejectUnread() const
    {
        if (!m_values.isEmpty())
            m_row.reject("this element has no setting " + m_values.keys().join(", "));
    }

private:
    // Held by reference, so the row must outlive this object.
    const Row& m_row;
    QHash<QString, QString> m_values;
};

QVariantMap textColumns(Settings& settings, const QString& edition)
{
    const Row& row = settings.row();
    const QColor color = settings.has("color") ? colorIn(row, settings.text("color")) : Qt::white;
    // `edition` is the name of the column that holds the wording for that edition.
    QVariantMap columns{{"source", row[edition]},
                        {"fontFamily", settings.text("font")},
                        {"fontSize", settings.number("size")},
                        {"fontWeight", settings.flag("bold") ? "true" : "false"},
                        {"fontStyle", settings.flag("italic") ? "true" : "false"},
                        {"color", storedColor(color)}};
    // An arc stores its bend in `typesymbol` and has no box, while plain text must have one. A box
    // given to an arc stays unread and so rejects the row.
    if (row["element"] == "arc") {
        columns.insert({{"type", "TextBox"}, {"typesymbol", QString::number(settings.number("bend"))}});
    } else {
        const QSize box = sizeIn(row, settings.text("box"));
        columns.insert({{"type", "SimpleTextBox"}, {"width", box.width()}, {"height", box.height()}});
    }
    return columns;
}

QVariantMap pictureColumns(Settings& settings, const Row& symbol)
{
    return {{"type", "Picture"},
            {"typesymbol", isReadInPlace(symbol) ? "local-app" : "local-storage"},
            {"source", symbol["stem"]},
            {"fliphor", int(settings.flag("mirror"))}};
}

QVariantMap badgeColumns(Settings& settings, const Row& symbol)
{
    Badge badge(symbol);
    // Without this setting the badge keeps the colours of its own row. With it, a badge of two
    // recolourable layers and one fixed layer needs exactly two colours, lowest layer first.
    if (settings.has("colors")) {
        QList<QColor> colors;
        for (const QString& color : settings.text("colors").split(','))
            colors << colorIn(settings.row(), color);
        if (!badge.recolor(colors))
            settings.row().reject("the badge needs one colour for each recolourable layer");
    }
    // A badge with one layer that is read in place becomes "one-layer-app"; a layered one that is
    // not becomes "multi-layer-local".
    const QString type =
        QString("%1-layer-%2")
            .arg(badge.isLayered() ? "multi" : "one", isReadInPlace(symbol) ? "app" : "local");
    // The application derives the address of the atlas description from the type, for the scale in use.
    return {{"type", "Badge"},
            {"typesymbol", type},
            {"source", badge.textureList()},
            {"fontFamily", ""},
            {"fontWeight", badge.colorList()},
            {"fontStyle", badge.gradientList().isEmpty() ? "null" : badge.gradientList()}};
}

QVariantMap kindColumns(Settings& settings, const QString& edition)
{
    const QString element = settings.row()["element"];
    if (element == "text" || element == "arc")
        return textColumns(settings, edition);
    // Any other element is the English title of a symbol, which has to match exactly one row.
    // "text" and "arc" are taken before this lookup, so no symbol can be reached by those titles.
    const Row& symbol = lookUp(symbolRows(), "title_en", element, settings.row());
    return isBadge(symbol) ? badgeColumns(settings, symbol) : pictureColumns(settings, symbol);
}

QVariantMap effectColumns(Settings& settings)
{
    const Row& row = settings.row();
    // An element has at most one effect. Each branch returns at once, so a second effect on the
    // same line stays unread and is rejected by `rejectUnread`.
    if (settings.has("adjust")) {
        const QStringList values = settings.text("adjust").split(',');
        return {{"filtertype", int(Effect::Adjustment)},
                {"filtersat", numberIn(row, values.value(0))},
                {"filtercon", numberIn(row, values.value(1))},
                {"filterbri", numberIn(row, values.value(2))},
                {"filterhue", numberIn(row, values.value(3))}};
    }
    for (const auto& [name, effect] : {std::pair{"shadow", Effect::Shadow}, {"glow", Effect::Glow}}) {
        if (!settings.has(name))
            continue;
        const QStringList values = settings.text(name).split(',');
        return {{"filtertype", int(effect)},
                {"filtersize", numberIn(row, values.value(0))},
                {"filtercolor", storedColor(colorIn(row, values.value(1)))}};
    }
    return {};
}

}  // namespace

QVariantMap elementColumns(const Row& element, const QString& edition)
{
    Settings settings(element);
    const double scale = settings.number("scale", 1);
    // One scale serves both axes. The turn is written in degrees and stored in radians, so 90
    // becomes about 1.571.
    QVariantMap columns{{"xpos", element.integer("x")},
                        {"ypos", element.integer("y")},
                        {"scalex", scale},
                        {"scaley", scale},
                        {"rotation", qDegreesToRadians(settings.number("turn", 0))}};
    columns.insert(kindColumns(settings, edition));
    columns.insert(effectColumns(settings));
    settings.rejectUnread();
    return columns;
}

}  // namespace pictureboard::content
