#pragma once

#include "platform/Result.h"

#include <QObject>

namespace pictureboard {

// A template's password is stored as an Argon2id digest with its salt. Older databases hold passwords in
// clear, which are told from digests by being no longer than kLongestPassword.

constexpr int kShortestPassword = 3;
constexpr int kLongestPassword = 10;

/// Whether a stored value stands for a password.
bool isProtected(const QString& stored);

/// The form to store, with a fresh salt; empty for no password. Slow on purpose: call it on a worker.
Result<QString> digestPassword(const QString& password);

/// Finds out, on a worker, whether the typed password is the stored one.
void checkPassword(const QString& typed, const QString& stored, QObject* context,
                   std::function<void(bool matches)> done);

}  // namespace pictureboard
