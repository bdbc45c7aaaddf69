#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <vector>

namespace pictureboard {

/// An object that can be ended from inside its own handlers.
///
/// From dispose() on, it and everything it owns sends and hears no signals, its timers stand still and the
/// callbacks that name it as their context are dropped. It is deleted once control is back in the event loop.
class Disposable : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void dispose();
    bool isDisposed() const { return m_disposed; }

    /// QObject::connect, except that disposing the receiver ends the connection at once.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    static QMetaObject::Connection connect(const Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                                           Qt::ConnectionType type = Qt::AutoConnection)
    {
        const auto connection = QObject::connect(sender, signal, receiver, std::move(slot), type);
        if constexpr (std::derived_from<Receiver, Disposable>)
            static_cast<Disposable*>(receiver)->keep(connection);
        return connection;
    }

signals:
    /// The last signal, sent while the object is still whole: the place to undo what it did to others.
    /// An owner sends it before the objects it owns.
    void disposing();

protected:
    /// Takes the object out of whatever shows it. Called only on the object that was disposed directly.
    virtual void detach() {}

private:
    void keep(const QMetaObject::Connection& connection);
    static void announce(QObject& object);
    static void silence(QObject& object);

    std::vector<QMetaObject::Connection> m_incoming;
    bool m_announced = false;
    bool m_disposed = false;
};

/// Whether the object, or one that owns it, has been disposed.
bool isDisposed(const QObject& object);

/// A weak pointer that is null once its object is destroyed or disposed.
template <typename T = QObject>
class Guard {
public:
    Guard(T* object = nullptr)
        : m_object(object)
    {
    }

    T* get() const { return m_object && !isDisposed(*m_object) ? m_object.data() : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    QPointer<T> m_object;
};

}  // namespace pictureboard
