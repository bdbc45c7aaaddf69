#include "data/LoadData.h"

#include "data/Main.h"
#include "data/stores/Catalogue.h"
#include "data/stores/Installation.h"
#include "data/stores/NamedFiles.h"
#include "data/stores/OptionsRow.h"
#include "data/stores/OwnAffirmations.h"
#include "data/stores/RunningCopies.h"
#include "data/stores/Templates.h"
#include "data/stores/UnusedFiles.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pictureboard {

namespace {

struct Contents {
    Catalogue catalogue;
    SqlRows options;
    QList<MyAffirmRow> myAffirmations;
    QList<UserTemplateRow> userTemplates;
    bool userWritable = true;
};

/// A user database that SQLite cannot make sense of, such as one without its tables, is not ours to mend.
Failure unreadable(const Failure& failure)
{
    return {failure.message, failure.cause == FailureCause::Unknown ? FailureCause::Damaged : failure.cause};
}

QString readOnlyPlace(const QString& database)
{
    const QString folder = QFileInfo(database).absolutePath();
    return QFileInfo(folder).isWritable() ? database : folder;
}

Result<Catalogue> readOrRepairCatalogue(const Installation& installation)
{
    const auto read = [&] {
        SqlSession session(installation.cataloguePath());
        return readCatalogue(session, installation.scale);
    };
    if (auto catalogue = read())
        return catalogue;
    if (const auto installed = installation.replaceCatalogue(); !installed)
        return installed.failure();
    return read();
}

Result<Contents> readUserDatabase(const Installation& installation, const Catalogue& catalogue)
{
    SqlSession user(installation.userDatabasePath());
    if (const auto sound = user.checkIntegrity(); !sound)
        return unreadable(sound.failure());
    const auto options = user.query("SELECT * FROM options");
    if (!options)
        return unreadable(options.failure());
    const auto affirmations = readOwnAffirmations(user);
    if (!affirmations)
        return unreadable(affirmations.failure());
    const auto templates = readUserTemplates(user);
    if (!templates)
        return unreadable(templates.failure());
    const auto writable = user.checkWritable();
    const bool readOnly = !writable && writable.failure().cause == FailureCause::NotWritable;
    return Contents{catalogue, *options, *affirmations, *templates, !readOnly};
}

Result<Contents> installAndRead(const Installation& installation)
{
    announceThisCopy();
    if (const auto installed = installation.install(); !installed)
        return installed.failure();
    const auto catalogue = readOrRepairCatalogue(installation);
    if (!catalogue)
        return catalogue.failure();
    auto contents = readUserDatabase(installation, *catalogue);
    // The check of a large database takes memory in proportion, which the run does not need again.
    releaseFreedMemory();
    return contents;
}

/// How many templates that the index of named files does not cover yet one statement of the start reads.
constexpr int kTemplatesIndexedAtOnce = 250;

/// After the start, on the user database's connection, a few templates at a time so that the user's own
/// statements come between: the index, and then the files that nothing keeps.
void reclaimUnusedFiles(int formerlyUncovered = std::numeric_limits<int>::max())
{
    const auto index = [](SqlSession& session) {
        return refreshNamedFiles(session, kTemplatesIndexedAtOnce);
    };
    LoadData::connUser->run(
        LoadData::connUser.get(), index, [formerlyUncovered](const Result<int>& uncovered) {
            // A template that cannot be covered stops neither the start nor the sweep, which reads its rows.
            if (uncovered && *uncovered > 0 && *uncovered < formerlyUncovered)
                return reclaimUnusedFiles(*uncovered);
            const auto sweep = [](SqlSession& session) {
                removeUnnamedFiles(session);
                releaseFreedMemory();  // The lists of every file and of every name.
                return Result<>();
            };
            LoadData::connUser->run(LoadData::connUser.get(), sweep, [](const Result<>&) {});
        });
}

/// Where this copy could not announce itself, or nothing.
QString unannouncedPlace()
{
    const auto unannounced = announcementFailure();
    return unannounced ? unannounced->place : QString();
}

LoadedLists listsOf(const Installation& installation, const Contents& contents)
{
    return {.symbols = contents.catalogue.symbols,
            .symbolsCat = contents.catalogue.categories,
            .affirmations = contents.catalogue.affirmations,
            .builtinTemplates = contents.catalogue.templates,
            .myAffirmations = contents.myAffirmations,
            .userTemplates = contents.userTemplates,
            .readOnlyPlace =
                contents.userWritable ? QString() : readOnlyPlace(installation.userDatabasePath()),
            .unannouncedPlace = unannouncedPlace()};
}

void readOptionsAndCountStart(const SqlRows& options)
{
    if (options.isEmpty())
        return;
    readOptions(options.first());
    Main::countStart();
}

}  // namespace

void LoadData::start(const QString& applicationVersion, QObject* context, Callback<> done)
{
    const Installation installation{Main::LOCALE, Main::APP_SCALE, applicationVersion};
    const auto work = [installation] { return installAndRead(installation); };
    runInBackground(context, work, [installation, done = std::move(done)](const Result<Contents>& contents) {
        if (contents) {
            open(installation.cataloguePath(), installation.userDatabasePath(),
                 listsOf(installation, *contents));
            readOptionsAndCountStart(contents->options);
        }
        if (contents && contents->userWritable)
            reclaimUnusedFiles();
        done(contents.outcome());
    });
}

void LoadData::open(const QString& cataloguePath, const QString& userDatabasePath, LoadedLists read)
{
    catalogue = std::make_unique<SqlConnection>(cataloguePath);
    user = std::make_unique<SqlConnection>(userDatabasePath);
    // The routine added last runs first, so the writes are finished while Qt's SQL drivers still work.
    qRemovePostRoutine(LoadData::close);
    qAddPostRoutine(LoadData::close);
    lists = std::move(read);
}

void LoadData::close()
{
    catalogue.reset();
    user.reset();
    lists = {};
}

}  // namespace pictureboard
