#pragma once

#include <QtGlobal>

#include <memory>

namespace pictureboard {

/// A shared object that a step of the start makes and the end takes away. Reaching through it while there is
/// none ends the process with a line that names it, rather than reading through a null pointer.
template <typename T>
class Installed {
public:
    constexpr explicit Installed(const char* name)
        : m_name(name)
    {
    }

    Installed& operator=(std::unique_ptr<T> value)
    {
        m_value = std::move(value);
        return *this;
    }
    void reset() { m_value.reset(); }

    explicit operator bool() const { return m_value != nullptr; }
    T& operator*() const
    {
        if (!m_value)
            qFatal("%s is used before it is made or after it is gone", m_name);
        return *m_value;
    }
    T* operator->() const { return &**this; }
    T* get() const { return &**this; }

private:
    const char* m_name;
    std::unique_ptr<T> m_value;
};

}  // namespace pictureboard
