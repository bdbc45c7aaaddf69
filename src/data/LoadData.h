#pragma once

#include "data/records/AffirmRows.h"
#include "data/records/SymbolItem.h"
#include "data/records/TemplateRows.h"
#include "platform/Installed.h"
#include "platform/SqlConnection.h"

namespace pictureboard {

/// What the start reads from the two databases, and what the stores keep current.
struct LoadedLists {
    QList<SymbolItem> symbols;
    QList<SymbolItem> symbolsCat;  ///< One for each run of symbols of one category.
    QList<AffirmRow> affirmations;
    QList<BuiltinTemplateRow> builtinTemplates;
    QList<MyAffirmRow> myAffirmations;     ///< Newest first.
    QList<UserTemplateRow> userTemplates;  ///< Newest first.
    /// What stands in the way when, at start, the user database could be read but not written: the file
    /// itself when its folder takes writes, else the folder. Empty when the database takes writes.
    QString readOnlyPlace;
    /// Where this copy could not announce itself to the other copies, so that none of them removes files that
    /// nothing uses any more while it runs. Empty when it could.
    QString unannouncedPlace;
};

/// The two databases and the lists read from them. The rest of the program reads them through the `const`
/// references below; only the start, close() and the two writers that the stores call change them.
class LoadData {
public:
    LoadData() = delete;

    /// Installs what the storage folder lacks, reads the lists and the options row, and counts the start.
    /// Main must know its edition and its metrics. A failure names the file; a damaged catalogue is installed
    /// again, and a damaged user database is left as it is.
    static void start(const QString& applicationVersion, QObject* context, Callback<> done);

    /// Finishes the pending writes, closes the databases and empties the lists. The application's end does
    /// this too.
    static void close();

    /// The user's own texts, as the user database holds them after a change.
    static void keepMyAffirmations(QList<MyAffirmRow> newestFirst)
    {
        lists.myAffirmations = std::move(newestFirst);
    }
    /// The saved boards, as the user database holds them after a change.
    static void keepUserTemplates(QList<UserTemplateRow> newestFirst)
    {
        lists.userTemplates = std::move(newestFirst);
    }
    /// The saved boards without the one that the user database no longer holds.
    static void forgetUserTemplate(const QString& uid)
    {
        lists.userTemplates.removeIf([&](const UserTemplateRow& each) { return each.uid == uid; });
    }

private:
    friend struct LoadDataForTests;  ///< In the tests' support, which sets any list.

    static void open(const QString& cataloguePath, const QString& userDatabasePath, LoadedLists read);

    static inline Installed<SqlConnection> catalogue{"The catalogue's connection"};
    static inline Installed<SqlConnection> user{"The user database's connection"};
    static inline LoadedLists lists;

public:
    static inline const Installed<SqlConnection>& conn = catalogue;
    static inline const Installed<SqlConnection>& connUser = user;

    static inline const QList<SymbolItem>& symbols = lists.symbols;
    static inline const QList<SymbolItem>& symbolsCat = lists.symbolsCat;
    static inline const QList<AffirmRow>& affirmations = lists.affirmations;
    static inline const QList<BuiltinTemplateRow>& builtinTemplates = lists.builtinTemplates;
    static inline const QList<MyAffirmRow>& myAffirmations = lists.myAffirmations;
    static inline const QList<UserTemplateRow>& userTemplates = lists.userTemplates;
    static inline const QString& readOnlyPlace = lists.readOnlyPlace;
    static inline const QString& unannouncedPlace = lists.unannouncedPlace;
};

}  // namespace pictureboard
