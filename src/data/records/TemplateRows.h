#pragma once

#include <QString>

namespace pictureboard {

/// The preview of every template that has a password.
inline const QString kProtectedPreview = "assets/protected.jpg";

/// A template of the catalogue, laid out for Main::TEMPLATE_W by Main::TEMPLATE_H.
struct BuiltinTemplateRow {
    QString name;
    QString desc;
    QString image;    ///< Its preview's address, once Main::LOCALE is put before it.
    QString uid;      ///< The name of its element table.
    QString bgimage;  ///< A background value; may be empty.
    int pass = 0;     ///< It opens only when this is 0.
};

/// A template that the user saved.
struct UserTemplateRow {
    QString name;
    QString desc;
    QString image;     ///< Its preview's address.
    QString uid;       ///< The name of its element table.
    QString bgimage;   ///< A background value; may be empty.
    double width = 0;  ///< Of the stage that it was saved on; 0 when that is not known.
    double height = 0;
    QString pass;  ///< The stored form of its password: see data/Password.h.

    bool operator==(const UserTemplateRow&) const = default;
};

/// A template chosen to be opened.
struct TemplateSample {
    bool builtin = false;
    QString uid;
    QString bgimage;
    double width = 0;  ///< Of the stage that it was laid out on; 0 when that is not known.
    double height = 0;
};

TemplateSample sampleOf(const BuiltinTemplateRow& row);
TemplateSample sampleOf(const UserTemplateRow& row);

/// How much larger this stage's side is than a template's: 1 when the stored side cannot be a screen's.
double stageFactor(double stageSide, double storedSide);

}  // namespace pictureboard
