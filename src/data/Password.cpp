/*
 * Digests a password for storage, and checks a typed one against either stored form, digest or
 * clear text. The check runs as a background job that owns copies of both texts, so the caller's
 * strings may go away meanwhile.
 */
#include "data/Password.h"

#include "platform/Background.h"

#include <sodium.h>

namespace pictureboard {

namespace {

bool matches(const QString& typed, const QString& stored)
{
    // Length alone tells the forms apart: an Argon2id digest, with its parameters and salt, is far
    // longer than 10 characters.
    if (stored.size() <= kLongestPassword)
        return typed == stored;
    const QByteArray password = typed.toUtf8();
    // Padded with zeros because the verifier expects a terminated string in a buffer of this size.
    const QByteArray digest = stored.toUtf8().leftJustified(crypto_pwhash_STRBYTES, '\0');
    // A repeated sodium_init() returns 1, so only a negative result is a failure.
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(digest.constData(), password.constData(), password.size()) == 0;
}

}  // namespace

bool isProtected(const QString& stored)
{
    return stored.size() >= kShortestPassword;
}

Result<QString> digestPassword(const QString& password)
{
    if (password.isEmpty())
        return QString();
    const QByteArray bytes = password.toUtf8();
    char digest[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(digest, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return Failure{"not enough memory to digest the password"};
    return QString::fromLatin1(digest);
}

void checkPassword(const QString& typed, const QString& stored, QObject* context,
                   std::function<void(bool matches)> done)
{
    const auto compare = [typed, stored] { return matches(typed, stored); };
    runInBackground(context, compare, std::move(done));
}

}  // namespace pictureboard
