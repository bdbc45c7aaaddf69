#pragma once

#include <QString>

namespace pictureboard {

/// An affirmation of the catalogue.
struct AffirmRow {
    int id = 0;
    int categoryId = 0;
    QString category;
    QString text;
};

/// A text that the user wrote.
struct MyAffirmRow {
    int id = 0;
    QString text;
};

}  // namespace pictureboard
