/*
 * Counts the holds on each file name in one table for the whole process, guarded by a mutex.
 * Constructors add one and the destructor takes one away. The names are published to other copies
 * of the program only when one appears or disappears, or once at the end of the outermost batch.
 */
#include "data/stores/FileHold.h"

#include "data/stores/RunningCopies.h"
#include "data/stores/UnusedFiles.h"
#include "platform/Storage.h"

#include <QHash>

#include <mutex>

namespace pictureboard {

namespace {

/// A file is known by its name alone wherever something names it, as the reclaim of unused files knows it.
QString nameOf(const QString& address)
{
    // An address ending in "/a/b.png" gives "b.png"; one outside the storage folder gives an empty
    // name, which count ignores.
    return isStorageAddress(address) ? address.section('/', -1) : QString();
}

struct Held {
    int count = 0;
    // Shared by all holds of the name, and dropped with the last of them.
    std::optional<QByteArray> contents;
};

struct Holds {
    std::mutex mutex;
    QHash<QString, Held> byName;
    int batches = 0;
    bool changedInBatch = false;
};

Holds& holds()
{
    static Holds all;
    return all;
}

void count(const QString& name, int change, std::optional<QByteArray> contents = std::nullopt)
{
    if (name.isEmpty())
        return;
    Holds& all = holds();
    // Held while publishing too, so that lists go out in the order of the changes.
    const std::scoped_lock lock(all.mutex);
    Held& held = all.byName[name];
    held.count += change;
    if (contents)
        held.contents = std::move(contents);
    // True when the name was held before and still is: from 1 to 2 or from 2 to 1. From 0 to 1 the
    // count equals the change, and the new name is published.
    if (held.count > 0 && held.count != change)
        return;  // Others knew of it, and still do.
    if (held.count <= 0)
        all.byName.remove(name);
    if (all.batches > 0)
        all.changedInBatch = true;
    else
        publishHeldNames(all.byName.keys());
}

}  // namespace

FileHold::FileHold(QString address)
    : m_address(std::move(address))
    , m_name(nameOf(m_address))
{
    count(m_name, 1);
}

FileHold::FileHold(QString address, QString name)
    : m_address(std::move(address))
    , m_name(std::move(name))
{
    count(m_name, 1);
}

FileHold FileHold::keepingContents(QString address)
{
    // The hold is taken before the read, so the file is not reclaimed in between. If the read
    // fails, a plain hold remains.
    FileHold hold(std::move(address));
    if (const auto bytes = readFile(hold.m_address); bytes && !hold.m_name.isEmpty())
        count(hold.m_name, 0, *bytes);
    return hold;
}

FileHold FileHold::ofTemplate(const QString& uid)
{
    return {QString(), heldTemplateName(uid)};
}

FileHold::FileHold(const FileHold& other)
    : FileHold(other.m_address, other.m_name)
{
}

// The count moves along unchanged; the emptied name makes the other's destructor do nothing.
FileHold::FileHold(FileHold&& other) noexcept
    : m_address(std::exchange(other.m_address, QString()))
    , m_name(std::exchange(other.m_name, QString()))
{
}

// The argument already has its own count, and the old hold ends with it, so assigning a hold to
// itself never lets the file go.
FileHold& FileHold::operator=(FileHold other) noexcept
{
    std::swap(m_address, other.m_address);
    std::swap(m_name, other.m_name);
    return *this;
}

FileHold::~FileHold()
{
    count(m_name, -1);
}

FileHoldBatch::FileHoldBatch()
{
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    ++all.batches;
}

FileHoldBatch::~FileHoldBatch()
{
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    // The flag is cleared only by the last batch to end; an inner one leaves it for the outer.
    if (--all.batches == 0 && std::exchange(all.changedInBatch, false))
        publishHeldNames(all.byName.keys());
}

QSet<QString> heldFileNames()
{
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    const QStringList names = all.byName.keys();
    return {names.begin(), names.end()};
}

std::optional<QByteArray> heldContents(const QString& address)
{
    Holds& all = holds();
    const std::scoped_lock lock(all.mutex);
    const auto held = all.byName.constFind(nameOf(address));
    // Also empty when the file is held without its contents.
    return held == all.byName.cend() ? std::nullopt : held->contents;
}

}  // namespace pictureboard
