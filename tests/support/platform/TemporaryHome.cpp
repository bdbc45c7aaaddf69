/*
 * Points the home variables and the storage at a temporary folder and puts the variables back at
 * the end.
 */
#include "support/platform/TemporaryHome.h"

#include "platform/Background.h"
#include "platform/Storage.h"

#include <QDir>

namespace pictureboard {

TemporaryHome::TemporaryHome()
{
    setVariable("HOME", path());
    setVariable("XDG_DATA_HOME", m_folder.filePath(".local/share"));
    setVariable("XDG_CONFIG_HOME", m_folder.filePath(".config"));
    setStorageFolder({});
}

TemporaryHome::~TemporaryHome()
{
    sharedWorkers().finish();  // A late one would find the real home.
    // An unset variable is unset again rather than left empty, which programs may treat
    // differently.
    for (const auto& [name, value] : m_formerVariables.asKeyValueRange()) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    setStorageFolder({});
    setApplicationFolder({});
}

void TemporaryHome::useApplicationLacking(const QString& lost)
{
    const QString copy = m_folder.filePath("application");
    for (const QString& file : filesIn(".")) {
        // This turns "./a/b" into "a/b", the form in which the lost file has to be named.
        const QString path = QDir::cleanPath(file);
        // The folder is made for the lost file as well, so that just the file is lacking.
        QDir().mkpath(QFileInfo(copy + '/' + path).path());
        if (path != lost)
            QFile::link(*localPath(path), copy + '/' + path);
    }
    setApplicationFolder(copy);
}

// Call it once for a name: a second call would keep the temporary value as the former one.
void TemporaryHome::setVariable(const QByteArray& name, const QString& value)
{
    m_formerVariables[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    qputenv(name, QFile::encodeName(value));
}

}  // namespace pictureboard
