#pragma once

#include "platform/SqlSession.h"
#include "support/platform/TemporaryHome.h"

#include <QSize>

namespace pictureboard {

/// Brings Main, Loc and LoadData up on the built application folder and a temporary home, as a first start
/// does, and takes them down again. The build settings stay empty: a test sets the ones it needs in Main.
class LoadedData {
public:
    explicit LoadedData(QSize stage = {1280, 800}, const QString& locale = "en");
    ~LoadedData();

    /// Ends the run and starts another on the same home.
    void restart();

    TemporaryHome home;

private:
    QSize m_stage;
    QString m_locale;
};

/// Runs a statement on the user database, after everything that has been given to it so far.
SqlRows queryUserDatabase(const QString& sql, const QVariantList& values = {});

}  // namespace pictureboard
