#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace pictureboard {

/// The named texts of a form, a query or a record.
using Fields = QMap<QString, QString>;

struct SiteRequest {
    bool isPost = false;
    QString path;
    QString query;  ///< Still encoded.
    QByteArray contentType;
    QByteArray body;

    Fields queryFields() const;
    Fields formFields() const;
};

/// What the stand-in site holds and how it answers, apart from the wire. Records have the field names of
/// docs/protocol.md, and a test may read and change them freely.
class SiteContent {
public:
    /// `address` is the scheme, host and port that the addresses it hands out begin with.
    explicit SiteContent(QString address);

    const QString& address() const { return m_address; }

    /// Adds pictures and badges to `symbols` and rows to `feedRows`, with drawn images behind them.
    void addSamples(int symbolCount = 3);
    /// Draws a star into `files` and gives its address.
    QString addPicture(const QString& path, int side, int hue);

    /// The reply's body; nothing for a request that the site does not know.
    std::optional<QByteArray> answer(const SiteRequest& request);

    int pageSize = 6;
    QList<Fields> symbols;                  ///< Oldest first. The last is the symbol of the day.
    QList<Fields> boards;                   ///< Oldest first.
    QMap<QString, QList<Fields>> elements;  ///< By the board's uid.
    QMap<QString, QList<int>> votes;        ///< By the entry's id.
    QList<Fields> reviews;
    QList<Fields> feedRows;
    QMap<QString, QByteArray> files;  ///< By path.

private:
    void addEntry(QList<Fields>& list, Fields entry);
    Fields* findEntry(const QString& id, const QString& nonce);

    std::optional<QByteArray> checkServer(const SiteRequest&);
    std::optional<QByteArray> saveSymbol(const SiteRequest& request);
    std::optional<QByteArray> saveElements(const SiteRequest& request);
    std::optional<QByteArray> saveImage(const SiteRequest& request);
    std::optional<QByteArray> makePost(const SiteRequest& request);
    std::optional<QByteArray> listElements(const SiteRequest& request);
    std::optional<QByteArray> listEntries(const SiteRequest& request);
    std::optional<QByteArray> symbolOfTheDay(const SiteRequest&);
    std::optional<QByteArray> rate(const SiteRequest& request);
    std::optional<QByteArray> review(const SiteRequest& request);
    std::optional<QByteArray> feed(const SiteRequest&);
    std::optional<QByteArray> search(const SiteRequest& request);

    QString m_address;
    int m_lastId = 0;
};

}  // namespace pictureboard
