#pragma once

#include <QHash>
#include <QString>

#include <vector>

// A relative path is one in the application folder. A file that cannot be read fails the test.
namespace pictureboard {

using Attributes = QHash<QString, QString>;

QByteArray contentOf(const QString& path);

/// The attributes of every element of this name in an XML file.
std::vector<Attributes> elementsOf(const QString& path, const QString& name);

}  // namespace pictureboard
