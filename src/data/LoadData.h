#pragma once

#include "data/records/AffirmRows.h"
#include "data/records/SymbolItem.h"
#include "data/records/TemplateRows.h"
#include "platform/Installed.h"
#include "platform/SqlConnection.h"

namespace pictureboard {

/// The two databases and the lists read from them. The functions in data/stores/ change the user's data and
/// keep these lists current.
struct LoadData {
    LoadData() = delete;

    /// Installs what the storage folder lacks, reads the lists and the options row, and counts the start.
    /// Main must know its edition and its metrics. A failure names the file; a damaged catalogue is installed
    /// again, and a damaged user database is left as it is.
    static void start(const QString& applicationVersion, QObject* context, Callback<> done);

    /// Finishes the pending writes, closes the databases and empties the lists. The application's end does
    /// this too.
    static void close();

    /// What stands in the way when, at start, the user database could be read but not written: the file
    /// itself when its folder takes writes, else the folder. Empty when the database takes writes.
    static inline QString readOnlyPlace;
    /// Where this copy could not announce itself to the other copies, so that none of them removes files that
    /// nothing uses any more while it runs. Empty when it could.
    static inline QString unannouncedPlace;

    static inline Installed<SqlConnection> conn{"The catalogue's connection"};
    static inline Installed<SqlConnection> connUser{"The user database's connection"};

    static inline QList<SymbolItem> symbols;
    static inline QList<SymbolItem> symbolsCat;  ///< One for each run of symbols of one category.
    static inline QList<AffirmRow> affirmations;
    static inline QList<BuiltinTemplateRow> builtinTemplates;
    static inline QList<MyAffirmRow> myAffirmations;     ///< Newest first.
    static inline QList<UserTemplateRow> userTemplates;  ///< Newest first.
};

}  // namespace pictureboard
