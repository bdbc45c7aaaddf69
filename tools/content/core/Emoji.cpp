#include "core/Emoji.h"

#include "core/Sources.h"

#include <QFile>
#include <QJsonDocument>

#include <string_view>

namespace pictureboard::content {

namespace {

/// The JSON object of each emoji, by name. Parsing all 25 MB would be most of the time that an unchanged tree
/// takes, so the objects are told apart by their indentation.
QHash<QString, std::string_view> indexEmoji()
{
    static QFile file("node_modules/@iconify-json/noto/icons.json");
    const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!bytes)
        fail(QString("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    const std::string_view text(reinterpret_cast<const char*>(bytes), file.size());

    constexpr std::string_view kOpening = "\n\t\t\"";
    constexpr std::string_view kClosing = "\n\t\t}";
    QHash<QString, std::string_view> objects;
    for (size_t end = 0, start; (start = text.find(kOpening, end)) != text.npos;) {
        end = text.find(kClosing, start);
        const std::string_view entry =
            text.substr(start, end + kClosing.size() - start).substr(kOpening.size());
        objects.insert(QString::fromUtf8(entry.substr(0, entry.find('"'))), entry.substr(entry.find('{')));
    }
    return objects;
}

}  // namespace

QString emojiElements(const QString& name)
{
    static const QHash<QString, std::string_view> objects = indexEmoji();
    const QByteArray object = QByteArrayView(objects.value(name)).toByteArray();
    const QString elements = QJsonDocument::fromJson(object)["body"].toString();
    if (elements.isEmpty())
        fail("there is no picture noto:" + name);
    return elements;
}

}  // namespace pictureboard::content
