#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace pictureboard {

/// The texts of an element's children, by name. Of two with one name the first counts.
using XmlFields = QHash<QString, QString>;

/// An XML document of the one shape that the site and the feed use: a root with flat records.
struct XmlRecords {
    XmlFields header;  ///< The root's children that are not records.
    QList<XmlFields> records;
};

/// Keeps the first `mostRecords` children named `recordName`. Nothing for a document that is not well-formed,
/// or that declares entities, which can make a small document enormous.
std::optional<XmlRecords> readXmlRecords(const QByteArray& xml, const QString& recordName, int mostRecords);

}  // namespace pictureboard
