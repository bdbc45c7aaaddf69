#pragma once

#include <QString>

namespace pictureboard {

/// Lets Qt's own words, those of its dialogs and their messages, speak the edition's language, from the
/// translation files that the system keeps for Qt; the ones of a language installed before go. English needs
/// none. Whether the language has them.
bool installQtTranslations(const QString& locale);

}  // namespace pictureboard
