#pragma once

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace pictureboard {

/// Keeps a file of the storage folder from being reclaimed as unused while the hold lasts, by this copy of
/// the program or any other: what a board shows, and what a save under way is about to name. Holding an
/// address of anywhere else does nothing. Holds are counted, so that copies of a hold each keep the file.
class FileHold {
public:
    FileHold() = default;
    explicit FileHold(QString address);
    FileHold(const FileHold& other);
    FileHold(FileHold&& other) noexcept;
    FileHold& operator=(FileHold other) noexcept;
    ~FileHold();

    /// Also keeps the file's bytes in memory, for as long as any hold of it lasts, so that a save can write
    /// it again if it has gone all the same.
    static FileHold keepingContents(QString address);
    /// Keeps every file of a template, and those that it is about to show, while it is being opened.
    static FileHold ofTemplate(const QString& uid);

    const QString& address() const { return m_address; }

private:
    FileHold(QString address, QString name);

    QString m_address;
    QString m_name;  ///< Under which the other copies know it.
};

/// While one lasts, the names that holds take or let go, on any thread, are made known to the other copies
/// once, as the last one ends, and not at every change: for many holds that come or go together, as a board's
/// elements do. What they hold must meanwhile be kept by a hold that the others know of already, or be only
/// let go.
class FileHoldBatch {
public:
    FileHoldBatch();
    ~FileHoldBatch();
    Q_DISABLE_COPY_MOVE(FileHoldBatch)
};

/// The names of the files that this copy holds now. Any thread may ask.
QSet<QString> heldFileNames();

/// The bytes of a file of the storage folder that a hold keeps, if one does.
std::optional<QByteArray> heldContents(const QString& address);

}  // namespace pictureboard
