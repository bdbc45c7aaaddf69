#pragma once

#include "core/Atlas.h"
#include "core/Recipe.h"

#include <QSet>

namespace pictureboard::content {

/// Every file of the application folder, by its path in that folder, and how to make it.
class Plan {
public:
    void add(const QString& path, const Bytes& bytes);
    void addCopy(const QString& path, const QString& source);

    /// A PNG or a JPEG, as the extension says.
    void addPicture(const QString& path, const Picture& picture);

    /// `stem`.png and `stem`.xml.
    void addAtlas(const QString& stem, const std::vector<Sprite>& sprites);

    /// Files that come of one piece of work, which gives their contents in the order of `paths`.
    void addTogether(const QStringList& paths, const Recipe<QByteArrayList>& contents);

    bool contains(const QString& path) const { return m_paths.contains(path); }

    /// Makes the files that are missing or out of date, in parallel, and removes all that are not planned.
    /// The ledger remembers the fingerprints from one run to the next.
    void carryOut(const QString& folder, const QString& ledgerPath) const;

private:
    struct Job {
        QStringList paths;
        Recipe<QByteArrayList> contents;
    };

    void removeStrays(const QString& folder) const;

    std::vector<Job> m_jobs;
    QSet<QString> m_paths;
};

}  // namespace pictureboard::content
