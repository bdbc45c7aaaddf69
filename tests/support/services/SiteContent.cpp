/*
 * Plays a web site from memory: answer() picks a handler by method and path, and otherwise looks
 * for a stored file. Uploads and drawn pictures go into the same map of files, so a later request
 * for their path returns them. Symbols and boards get their id, nonce and first rating from
 * addEntry(), and a vote or a review must quote that id and nonce. Votes change the rating that
 * the lists are sorted by. An empty optional means that the site has no answer to give.
 */
#include "support/services/SiteContent.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QXmlStreamWriter>

#include <numeric>

namespace pictureboard {
namespace {

constexpr int kSearchPageSize = 10;

// Reads "name=value" pairs joined by "&". A name without "=" gets an empty value, and a repeated
// name keeps its last one.
Fields decodeFields(QByteArray encoded)
{
    Fields fields;
    // Plus signs become spaces before the percent codes are decoded, so that an encoded plus
    // survives: "a+b%2Bc" gives "a b+c".
    for (const QByteArray& pair : encoded.replace('+', ' ').split('&')) {
        const QByteArrayList sides = pair.split('=');
        fields.insert(QUrl::fromPercentEncoding(sides[0]), QUrl::fromPercentEncoding(sides.value(1)));
    }
    return fields;
}

// The header's fields stand directly under the root, ahead of the records. The writer escapes the
// values, so they may hold markup characters.
QByteArray toXml(const QString& recordName, const QList<Fields>& records, const Fields& header = {})
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    const auto write = [&writer](const Fields& fields) {
        for (const auto& [name, value] : fields.asKeyValueRange())
            writer.writeTextElement(name, value);
    };
    writer.writeStartDocument();
    writer.writeStartElement("data");
    write(header);
    for (const Fields& record : records) {
        writer.writeStartElement(recordName);
        write(record);
        writer.writeEndElement();
    }
    // This also closes the root element.
    writer.writeEndDocument();
    return xml;
}

QByteArray drawStar(int side, int hue)
{
    constexpr int kCorners = 10;
    QPolygonF star;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Even corners are the tips and odd ones the notches: for a side of 256 the radii are
        // 122.88 and 56.32.
        const double radius = side * (corner % 2 == 0 ? 0.48 : 0.22);
        // The first tip points straight up at 90 degrees and the others follow 36 degrees apart;
        // half the side moves the star from the origin to the middle.
        star << QLineF::fromPolar(radius, 90 + 360.0 * corner / kCorners).p2() + QPointF(side, side) / 2;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Callers pass growing hues, but a hue must stay below 360: 376 becomes 16.
    painter.setBrush(QColor::fromHsv(hue % 360, 200, 235));
    painter.drawPolygon(star);

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

}  // namespace

Fields SiteRequest::queryFields() const
{
    return decodeFields(query.toUtf8());
}

Fields SiteRequest::formFields() const
{
    return decodeFields(body);
}

SiteContent::SiteContent(QString address)
    : m_address(std::move(address))
{
}

// Adds symbols that take the three types in turn, so 1, 4 and 7 are pictures, and three rows for
// the feed. The pictures are stored along with them, so that the addresses in the entries can be
// fetched.
void SiteContent::addSamples(int symbolCount)
{
    const QStringList types{"picture", "one_layer", "multi_layer"};
    files["/samples/layers.xml"] = R"(<TextureAtlas>
        <SubTexture name="whole" x="0" y="0" width="256" height="256"/>
        <SubTexture name="top" x="0" y="0" width="256" height="128"/></TextureAtlas>)";
    for (int i = 0; i < symbolCount; ++i) {
        const QString number = QString::number(i + 1);
        const QString large = addPicture("/samples/" + number + ".png", 256, 47 * i);
        addEntry(symbols, {{"title", "Star " + number},
                           {"content", "Reach for star number " + number},
                           {"type", types[i % types.size()]},
                           {"preview", large},
                           {"imgpath", large},
                           {"imgpath_small", addPicture("/samples/" + number + "s.png", 128, 47 * i)},
                           {"xmlpath", m_address + "/samples/layers.xml"},
                           {"colors", "16750848, 3381759"},
                           {"gradients", "0.4, 0.7"},
                           {"width", "256"},
                           {"height", "256"}});
    }
    // The rows keep this order, which is neither that of the numbers nor that of the text. Their
    // icon is a bare file name, unlike the full addresses that the symbols carry.
    for (const QString id : {"3", "11", "7"}) {
        addPicture("/xml/icons/" + id + ".png", 128, 30 * id.toInt());
        feedRows.append({{"id", id},
                         {"name", "Application " + id},
                         {"desc", "Another application of ours"},
                         {"icon", id + ".png"},
                         {"url", "https://example.org/apps/" + id}});
    }
}

// Stores the picture under its path, in place of an earlier one there, and returns its full
// address.
QString SiteContent::addPicture(const QString& path, int side, int hue)
{
    files[path] = drawStar(side, hue);
    return m_address + path;
}

std::optional<QByteArray> SiteContent::answer(const SiteRequest& request)
{
    using Routes = QMap<QString, std::optional<QByteArray> (SiteContent::*)(const SiteRequest&)>;
    // The tables hold member pointers rather than objects, so one copy serves all instances.
    static const Routes posts{
        {"/checkserver.php", &SiteContent::checkServer},     {"/savesymbol.php", &SiteContent::saveSymbol},
        {"/savedb.php", &SiteContent::saveElements},         {"/saveimage.php", &SiteContent::saveImage},
        {"/makepost.php", &SiteContent::makePost},           {"/getsymbols.php", &SiteContent::listElements},
        {"/getusersymbols.php", &SiteContent::listEntries},  {"/getboards.php", &SiteContent::listEntries},
        {"/getnewsymbol.php", &SiteContent::symbolOfTheDay}, {"/wp-admin/admin-ajax.php", &SiteContent::rate},
        {"/app-comments-post.php", &SiteContent::review}};
    static const Routes gets{{"/xml/google_en.xml", &SiteContent::feed},
                             {"/xml/google_ru.xml", &SiteContent::feed},
                             {"/customsearch/v1", &SiteContent::search}};

    // An unlisted path gives a null pointer and falls through to the files. A listed one is final:
    // if its handler has no answer, the files are not tried.
    if (const auto route = (request.isPost ? posts : gets).value(request.path))
        return (this->*route)(request);
    if (files.contains(request.path))
        return files[request.path];
    return std::nullopt;
}

// Symbols and boards share one counter, so an id names one entry across both lists.
void SiteContent::addEntry(QList<Fields>& list, Fields entry)
{
    const QString id = QString::number(++m_lastId);
    // These replace fields of the same name that came with the entry, such as an id in a posted
    // form.
    entry.insert({{"id", id}, {"nonce", "nonce" + id}, {"rating", "0"}});
    list.append(entry);
}

// Both the id and the nonce must match. The pointer leads into the list itself, so use it before
// entries are added or removed.
Fields* SiteContent::findEntry(const QString& id, const QString& nonce)
{
    for (QList<Fields>* list : {&symbols, &boards}) {
        for (Fields& entry : *list) {
            if (entry["id"] == id && entry["nonce"] == nonce)
                return &entry;
        }
    }
    return nullptr;
}

std::optional<QByteArray> SiteContent::checkServer(const SiteRequest&)
{
    return "status=ok&url=%2Fsymbols%2F";
}

std::optional<QByteArray> SiteContent::saveSymbol(const SiteRequest& request)
{
    // The body is stored as it came, and can be fetched under the name that the query gave.
    files['/' + request.queryFields()["imgname"]] = request.body;
    return "status=ok";
}

std::optional<QByteArray> SiteContent::saveElements(const SiteRequest& request)
{
    QList<Fields> records;
    for (const auto& item : QJsonDocument::fromJson(request.formFields()["symbols"].toUtf8()).array()) {
        const QVariantMap values = item.toObject().toVariantMap();
        Fields& record = records.emplace_back();
        // Values of other types become text, as the XML needs it: the number 12 is kept as "12".
        for (const auto& [name, value] : values.asKeyValueRange())
            record.insert(name, value.toString());
    }
    // The first record's template names the whole set, which replaces the former one. An empty or
    // unreadable array changes nothing.
    if (!records.isEmpty())
        elements[records[0]["template"]] = records;
    return "msg=ok&url=";
}

std::optional<QByteArray> SiteContent::saveImage(const SiteRequest& request)
{
    const QString path = "/boards/" + request.queryFields()["imgname"] + ".jpg";
    files[path] = request.body;
    // The reply splits the picture's address into host with port and path, both percent-encoded:
    // the name "abc" gives "%2Fboards%2Fabc.jpg".
    return "base=" + QUrl::toPercentEncoding(QUrl(m_address).authority()) +
           "&filename=" + QUrl::toPercentEncoding(path);
}

std::optional<QByteArray> SiteContent::makePost(const SiteRequest& request)
{
    Fields board = request.formFields();
    // Boards then keep their text under the same name as symbols do.
    board["content"] = board.take("desc");
    // A board posted again replaces the one with its uid, and starts over with a new id and no
    // rating.
    boards.removeIf([&](const Fields& old) { return old["uid"] == board["uid"]; });
    addEntry(boards, board);
    return "url=" + QUrl::toPercentEncoding(board["imgpath"]);
}

std::optional<QByteArray> SiteContent::listElements(const SiteRequest& request)
{
    // An unknown template gives a document without items rather than no answer.
    return toXml("item", elements.value(request.formFields()["template"]));
}

std::optional<QByteArray> SiteContent::listEntries(const SiteRequest& request)
{
    const Fields query = request.queryFields();
    const bool ofBoards = request.path == "/getboards.php";
    QList<Fields> entries = ofBoards ? boards : symbols;
    // Entries are appended as they come, so this puts the newest first. It works on a copy and
    // leaves the stored order alone.
    std::ranges::reverse(entries);
    // The sort is stable, so entries with equal ratings stay newest first.
    if (query["order"] == "rating")
        std::ranges::stable_sort(entries, std::greater(),
                                 [](const Fields& e) { return e["rating"].toDouble(); });

    // Rounds up: with a page size of 10, 21 entries make (21 + 9) / 10 = 3 pages.
    const int pages = (int(entries.size()) + pageSize - 1) / pageSize;
    // A missing or unreadable page counts as 0 and becomes 1, and one past the end becomes the
    // last. An empty list has 0 pages, and the inner maximum keeps the upper bound from falling
    // below the lower.
    const int page = std::clamp(query["page"].toInt(), 1, std::max(pages, 1));
    return toXml(ofBoards ? "board" : "symbol", entries.mid((page - 1) * pageSize, pageSize),
                 {{"page", QString::number(page)}, {"pages", QString::number(pages)}});
}

std::optional<QByteArray> SiteContent::symbolOfTheDay(const SiteRequest&)
{
    if (symbols.isEmpty())
        return std::nullopt;
    // The symbol added last is the one given, with some fields under other names than in the
    // lists.
    const Fields& symbol = symbols.last();
    QJsonObject reply{{"desc", symbol["content"]}, {"atlas", symbol["imgpath"]}, {"xml", symbol["xmlpath"]}};
    for (const auto* name : {"title", "type", "imgpath_small", "preview", "colors", "gradients"})
        reply.insert(name, symbol[name]);
    // These go out as JSON numbers, although the entry holds them as text.
    for (const auto* name : {"width", "height"})
        reply.insert(name, symbol[name].toDouble());
    return QJsonDocument(reply).toJson();
}

std::optional<QByteArray> SiteContent::rate(const SiteRequest& request)
{
    const Fields query = request.queryFields();
    const QString id = query["pid"];
    // The name of the nonce's field contains the id: for pid 5 it is "postratings_5_nonce".
    Fields* entry = findEntry(id, query["postratings_" + id + "_nonce"]);
    if (!entry)
        return std::nullopt;
    // Adds the vote and refers to the stored list, so the mean below includes it.
    const QList<int>& stars = votes[id] << query["rate"].toInt();
    // Votes of 4 and 5 give 9 / 2.0 = 4.5; dividing by a whole number would cut that to 4.
    entry->insert("rating", QString::number(std::reduce(stars.begin(), stars.end()) / double(stars.size())));
    return "Thank you";
}

std::optional<QByteArray> SiteContent::review(const SiteRequest& request)
{
    const Fields form = request.formFields();
    if (!findEntry(form["id"], form["nonce"]))
        return std::nullopt;
    // The form is kept whole, for a test to look into.
    reviews.append(form);
    return "Thank you";
}

std::optional<QByteArray> SiteContent::feed(const SiteRequest&)
{
    return toXml("row", feedRows);
}

std::optional<QByteArray> SiteContent::search(const SiteRequest& request)
{
    const Fields query = request.queryFields();
    // This one query finds nothing: the reply then has no list of items at all, not an empty one.
    if (query["q"] == "nothing")
        return "{}";
    QJsonArray items;
    for (int i = 0; i < kSearchPageSize; ++i) {
        // Results are numbered on from the requested start: 11 gives 11 to 20. The number sets
        // both path and hue, so asking again gives the same pictures.
        const int position = query["start"].toInt() + i;
        const QString stem = "/found/" + QString::number(position);
        const QJsonObject image{{"thumbnailLink", addPicture(stem + "t.png", 96, 31 * position)}};
        // The pictures are drawn and stored as the reply is built, so its links work from then on.
        items.append(QJsonObject{{"link", addPicture(stem + ".png", 480, 31 * position)}, {"image", image}});
    }
    return QJsonDocument(QJsonObject{{"items", items}}).toJson();
}

}  // namespace pictureboard
