/*
 * Flattens an XML document into header fields and records in one forward pass. enterRoot() stops
 * at the root, then each child becomes a record or a header field, or is skipped. Each step must
 * leave the reader on the end tag of its element, or the loops over siblings lose their place.
 */
#include "services/site/XmlRecords.h"

#include <QXmlStreamReader>

namespace pictureboard {
namespace {

/// Reads to the end of the current element, without recursing into however many it holds.
QString readText(QXmlStreamReader& reader)
{
    // Nested text is joined: "a", then a child holding "c", then "d" gives "acd", while depth runs
    // 1, 2, 1, 0.
    QString text;
    for (int depth = 1; depth > 0 && !reader.atEnd();) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        depth += int(reader.isStartElement()) - int(reader.isEndElement());
    }
    return text;
}

void readField(QXmlStreamReader& reader, XmlFields& fields)
{
    const QString name = reader.name().toString();
    const QString text = readText(reader);
    if (!fields.contains(name))
        fields.insert(name, text);
}

bool enterRoot(QXmlStreamReader& reader)
{
    // Declarations are visible only while the reader stands on the DTD, so they are checked before
    // each further read.
    while (!reader.atEnd() && reader.entityDeclarations().isEmpty()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

}  // namespace

std::optional<XmlRecords> readXmlRecords(const QByteArray& xml, const QString& recordName, int mostRecords)
{
    // Scripts often print a blank line before the declaration.
    QXmlStreamReader reader(xml.trimmed());
    if (!enterRoot(reader))
        return std::nullopt;

    XmlRecords document;
    while (reader.readNextStartElement()) {
        if (reader.name() != recordName) {
            readField(reader, document.header);
        } else if (document.records.size() < mostRecords) {
            XmlFields& record = document.records.emplace_back();
            while (reader.readNextStartElement())
                readField(reader, record);
        } else {
            reader.skipCurrentElement();
        }
    }
    // Reading on to the end brings out errors after the root, such as a second root element.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? std::nullopt : std::optional(document);
}

}  // namespace pictureboard
