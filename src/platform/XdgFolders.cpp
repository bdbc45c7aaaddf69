/*
 * Edits the process's own environment in place, in two passes: one over variables that hold a
 * single folder, one over colon-separated lists.
 */
#include "platform/XdgFolders.h"

#include <QDir>
#include <QStringList>

namespace pictureboard {

namespace {

constexpr const char* kFolders[]{"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "XDG_RUNTIME_DIR"};
constexpr const char* kFolderLists[]{"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};

}  // namespace

void ignoreRelativeXdgFolders()
{
    for (const char* variable : kFolders) {
        if (qEnvironmentVariableIsSet(variable) && QDir::isRelativePath(qEnvironmentVariable(variable)))
            qunsetenv(variable);
    }
    for (const char* variable : kFolderLists) {
        if (!qEnvironmentVariableIsSet(variable))
            continue;
        QStringList folders = qEnvironmentVariable(variable).split(':');
        // An empty entry counts as relative too, so "/a::../b:/c" becomes "/a:/c".
        folders.removeIf([](const QString& folder) { return QDir::isRelativePath(folder); });
        // A list with nothing left is unset, because writing it back would leave the variable set
        // but empty.
        if (folders.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, folders.join(':').toLocal8Bit());
    }
}

}  // namespace pictureboard
