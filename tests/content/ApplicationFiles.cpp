/*
 * Reads whole files for the content tests and turns the elements of XML files into maps of their
 * attributes.
 */
#include "content/ApplicationFiles.h"

#include "platform/Storage.h"

#include <QDir>
#include <QXmlStreamReader>

namespace pictureboard {

QByteArray contentOf(const QString& path)
{
    // filePath() returns an absolute path unchanged.
    QFile file(QDir(applicationFolder()).filePath(path));
    // The failure does not stop the test; the caller gets empty content.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

std::vector<Attributes> elementsOf(const QString& path, const QString& name)
{
    std::vector<Attributes> elements;
    QXmlStreamReader xml(contentOf(path));
    while (!xml.atEnd()) {
        // Elements match at any depth and are kept in document order.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        Attributes& element = elements.emplace_back();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            element.insert(attribute.name().toString(), attribute.value().toString());
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(path);
    return elements;
}

}  // namespace pictureboard
