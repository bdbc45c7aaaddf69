#pragma once

#include "platform/Http.h"

namespace pictureboard {

/// The most that the site, the feed or the search may answer with, in bytes.
constexpr qint64 kLargestReply = 4 << 20;

/// A POST of the form to the maker's site. `query` is already encoded. In a build without a site the request
/// fails at once, and nothing is sent.
HttpRequest sitePost(const QString& path, const QByteArray& query, const FormFields& form = {});

/// A POST of a file's bytes, to be kept under the name.
HttpRequest siteUpload(const QString& path, const QString& name, const QByteArray& bytes);

/// A fresh number between 0 and 1 as decimal text, which keeps caches from answering for the site.
QByteArray randomText();

}  // namespace pictureboard
