#pragma once

#include <QString>

namespace pictureboard {

/// An affirmation of the catalogue.
struct AffirmRow {
    int id = 0;
    QString categoryId;  ///< The stem of the symbol that stands for its category.
    QString category;
    QString text;
};

/// A text that the user wrote.
struct MyAffirmRow {
    int id = 0;
    QString text;
};

}  // namespace pictureboard
