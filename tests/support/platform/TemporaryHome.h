#pragma once

#include <QMap>
#include <QTemporaryDir>

#include <optional>

namespace pictureboard {

/// While it lives, the user's home (storage, settings, Pictures) is an empty folder of the test's own.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    Q_DISABLE_COPY_MOVE(TemporaryHome)

    QString path() const { return m_folder.path(); }
    QString pictures() const { return m_folder.filePath("Pictures"); }

    /// Makes the application folder a copy, of links kept in the home, that lacks one file.
    void useApplicationLacking(const QString& lost);

private:
    void setVariable(const QByteArray& name, const QString& value);

    QTemporaryDir m_folder;
    QMap<QByteArray, std::optional<QByteArray>> m_formerVariables;
};

}  // namespace pictureboard
