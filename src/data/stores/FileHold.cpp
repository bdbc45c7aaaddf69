#include "data/stores/FileHold.h"

#include "data/stores/RunningCopies.h"
#include "platform/Storage.h"

#include <QHash>

#include <mutex>

namespace pictureboard {

namespace {

/// A file is known by its name alone wherever something names it, as the reclaim of unused files knows it.
QString nameOf(const QString& address)
{
    return isStorageAddress(address) ? address.section('/', -1) : QString();
}

struct Holds {
    std::mutex mutex;
    QHash<QString, int> counts;  ///< By name.
};

Holds& holds()
{
    static Holds all;
    return all;
}

void count(const QString& address, int change)
{
    const QString name = nameOf(address);
    if (name.isEmpty())
        return;
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    int& held = all.counts[name];
    held += change;
    if (held > 0 && held != change)
        return;  // Others knew of it, and still do.
    if (held <= 0)
        all.counts.remove(name);
    publishHeldNames(all.counts.keys());
}

}  // namespace

FileHold::FileHold(QString address)
    : m_address(std::move(address))
{
    count(m_address, 1);
}

FileHold::FileHold(const FileHold& other)
    : FileHold(other.m_address)
{
}

FileHold::FileHold(FileHold&& other) noexcept
    : m_address(std::exchange(other.m_address, QString()))
{
}

FileHold& FileHold::operator=(FileHold other) noexcept
{
    std::swap(m_address, other.m_address);
    return *this;
}

FileHold::~FileHold()
{
    count(m_address, -1);
}

QSet<QString> heldFileNames()
{
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    const QStringList names = all.counts.keys();
    return {names.begin(), names.end()};
}

}  // namespace pictureboard
