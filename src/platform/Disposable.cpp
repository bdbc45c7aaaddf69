/*
 * Ends an object and what it owns in two passes over the tree of children. announce() emits
 * disposing() while signals still work; silence() then blocks them, sets the disposed mark and
 * cuts incoming connections. detach() runs in between.
 */
#include "platform/Disposable.h"

namespace pictureboard {

void Disposable::dispose()
{
    if (m_announced)
        return;
    announce(*this);
    detach();
    silence(*this);
    deleteLater();
}

void Disposable::keep(const QMetaObject::Connection& connection)
{
    // A long-lived receiver hears many short-lived senders: forget those before growing.
    if (m_incoming.size() == m_incoming.capacity())
        std::erase_if(m_incoming, [](const auto& old) { return !old; });
    // If 6 of 8 stored connections are dead when the vector is full, 2 stay and this one needs no
    // new memory.
    m_incoming.push_back(connection);
}

void Disposable::announce(QObject& object)
{
    if (auto* disposable = qobject_cast<Disposable*>(&object)) {
        // Set before the signal goes out, so a handler that calls dispose() again returns at once.
        if (std::exchange(disposable->m_announced, true))
            return;
        emit disposable->disposing();
    }
    // A handler may delete some of the owned objects or hand them to another owner.
    const QList<QPointer<QObject>> owned(object.children().begin(), object.children().end());
    for (const auto& child : owned) {
        if (child && child->parent() == &object)
            announce(*child);
    }
}

void Disposable::silence(QObject& object)
{
    object.blockSignals(true);
    if (auto* disposable = qobject_cast<Disposable*>(&object)) {
        disposable->m_disposed = true;
        for (const auto& connection : std::exchange(disposable->m_incoming, {}))
            disconnect(connection);
    }
    for (QObject* child : object.children())
        silence(*child);
}

bool isDisposed(const QObject& object)
{
    for (const QObject* owner = &object; owner; owner = owner->parent()) {
        // The nearest Disposable can answer for its owners, because silence() marks the whole tree
        // below a disposed object.
        if (const auto* disposable = qobject_cast<const Disposable*>(owner))
            return disposable->isDisposed();
    }
    return false;
}

}  // namespace pictureboard
