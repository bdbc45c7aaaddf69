/*
 * Swaps the one Qt translator that stays installed between calls, held by a static pointer.
 */
#include "platform/device/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace pictureboard {

bool installQtTranslations(const QString& locale)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (locale == "en")
        return true;

    auto translator = std::make_unique<QTranslator>();
    // The former translator is already gone here, so a failed load leaves Qt's texts untranslated.
    // "de" looks for "qtbase_de".
    if (!translator->load("qtbase_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

}  // namespace pictureboard
