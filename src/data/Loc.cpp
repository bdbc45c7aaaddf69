/*
 * Keeps one edition's texts in a table that load() replaces as a whole and loc() reads; a failed
 * read leaves the former table in place. parse() uses the same quote-aware splitter twice, first
 * for the records of the text and then for the fields of a record.
 */
#include "data/Loc.h"

#include "data/Main.h"
#include "platform/Storage.h"

namespace pictureboard {

namespace {

QHash<QString, QString> table;

QString trimmed(QStringView text)
{
    const auto isBlank = [](QChar character) { return QStringView(u" \t\r\n").contains(character); };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text.toString();
}

/// Splits at every separator, and groups the pieces that a quoted stretch holds together.
QList<QStringList> splitOutsideQuotes(const QString& text, QChar separator)
{
    QList<QStringList> groups;
    qsizetype quotes = 0;
    for (const QString& piece : text.split(separator)) {
        // An even number of quotes so far means that this piece starts outside them. Splitting
        // a="b=c" at '=' gives the groups [a] and ["b, c"]; the quotes stay in the pieces.
        if (quotes % 2 == 0)
            groups.emplaceBack();
        groups.last() += piece;
        quotes += piece.count('"');
    }
    return groups;
}

QStringList fieldsOf(const QString& record)
{
    QStringList fields;
    for (QStringList pieces : splitOutsideQuotes(record, '=')) {
        pieces.first() = trimmed(pieces.first());
        fields += pieces.join('=');
    }
    return fields;
}

}  // namespace

QString loc(const QString& key)
{
    return table.value(key);
}

QString locLines(const QString& key)
{
    return loc(key).replace("\\n", "\n");
}

Result<> Loc::load()
{
    const auto bytes = readFile("locale/localizations." + Main::LOCALE + ".csv");
    if (!bytes)
        return bytes.failure();
    table = parse(QString::fromUtf8(*bytes));
    return {};
}

void Loc::clear()
{
    table.clear();
}

QHash<QString, QString> Loc::parse(const QString& text)
{
    QHash<QString, QString> texts;
    bool isHeader = true;
    for (const QStringList& lines : splitOutsideQuotes(text, '\r')) {
        // A quoted carriage return is dropped by this join, but a line feed after it stays.
        const QString record = lines.join(QString());
        // Blank records are tested first, so they do not use up the header flag.
        if (trimmed(record).isEmpty() || std::exchange(isHeader, false))
            continue;
        const QStringList fields = fieldsOf(record);
        // The last record of a repeated key wins, and one without a separator removes the key's
        // earlier text.
        if (fields.size() > 1)
            texts.insert(fields[0], fields[1]);
        else
            texts.remove(fields[0]);
    }
    return texts;
}

}  // namespace pictureboard
