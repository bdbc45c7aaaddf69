#pragma once

#include <QSet>
#include <QString>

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

    const QString& address() const { return m_address; }

private:
    QString m_address;
};

/// The names of the files that this copy holds now. Any thread may ask.
QSet<QString> heldFileNames();

}  // namespace pictureboard
