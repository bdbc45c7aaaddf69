#pragma once

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QImage>

#include <functional>

namespace pictureboard::content {

/// A digest of any values that `QDataStream` can write.
template <typename... Values>
QByteArray fingerprintOf(const Values&... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    ((stream << values), ...);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

/// Something slow to make. It is made, on a worker thread, only when its fingerprint differs from that of the
/// last build, so the fingerprint must cover everything it depends on apart from this tool's own code.
template <typename T>
struct Recipe {
    QByteArray fingerprint;
    std::function<T()> make;

    /// The recipe that goes on to call `change(result, arguments...)`. Pass whatever `change` depends on as
    /// arguments: they join the fingerprint, which captured values do not.
    template <typename Change, typename... Arguments>
    auto then(Change change, Arguments... arguments) const
    {
        using Result = std::invoke_result_t<Change, T, Arguments...>;
        return Recipe<Result>{fingerprintOf(fingerprint, arguments...),
                              [=, first = make] { return change(first(), arguments...); }};
    }
};

/// The recipe that calls `make(arguments...)`.
template <typename Make, typename... Arguments>
auto recipe(Make make, Arguments... arguments)
{
    using Result = std::invoke_result_t<Make, Arguments...>;
    return Recipe<Result>{fingerprintOf(arguments...), [=] { return make(arguments...); }};
}

using Bytes = Recipe<QByteArray>;
using Picture = Recipe<QImage>;

}  // namespace pictureboard::content
