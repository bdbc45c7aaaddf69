#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace pictureboard {

/// What stood in the way, where the user can be told in their own words.
enum class FailureCause {
    Unknown,
    NoSpace,
    NotWritable,
    Busy,
    Damaged,
    Missing,
    /// A picture or a file from outside came whole and cannot be read, or lies where it is not fetched from.
    Unreadable,
    NotAFile,
    PictureMissing,
};

/// Why something did not work, in words for a developer or a start-up message.
struct Failure {
    QString message;
    FailureCause cause = FailureCause::Unknown;
    QString place;  ///< The path of the file or folder that stands in the way, where one is to blame.
};

/// A value or the failure that stands in its place. `Result<>` only says whether something worked.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value = {})
        : m_outcome(std::move(value))
    {
    }
    Result(Failure failure)
        : m_outcome(std::move(failure))
    {
    }

    explicit operator bool() const { return m_outcome.index() == 0; }

    T& operator*() { return std::get<T>(m_outcome); }
    const T& operator*() const { return std::get<T>(m_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<Failure>(m_outcome); }

    /// Whether it worked, without the value.
    Result<std::monostate> outcome() const
    {
        if (*this)
            return {};
        return failure();
    }

private:
    std::variant<T, Failure> m_outcome;
};

/// Receives the outcome of asynchronous work, on the application's thread.
template <typename T = std::monostate>
using Callback = std::function<void(Result<T>)>;

}  // namespace pictureboard
