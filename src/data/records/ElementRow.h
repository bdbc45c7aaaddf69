#pragma once

#include "data/StoredValues.h"
#include "data/records/EffectSettings.h"

#include <optional>

namespace pictureboard {

enum class ElementKind { Picture, Badge, SimpleTextBox, TextBox };

QString toText(ElementKind kind);
std::optional<ElementKind> elementKindOf(const QString& text);

/// One element of a template, with the names of its columns. What the texts hold depends on the kind: see
/// docs/storage-format.md. Storing cuts the position, the box and both sizes to whole numbers.
struct ElementRow {
    ElementKind type = ElementKind::Picture;
    QString typesymbol = kNullText;
    QString source;
    double xpos = 0;
    double ypos = 0;
    double width = 0;
    double height = 0;
    bool fliphor = false;
    bool flipver = false;
    double scalex = 1;
    double scaley = 1;
    double rotation = 0;
    int depth = 0;
    QString name = kNullText;
    QString fontFamily = kNullText;
    QString fontWeight = kNullText;
    QString fontStyle = kNullText;
    double fontSize = 0;
    Rgb color = kBlack;
    EffectSettings effect;

    bool operator==(const ElementRow&) const = default;
};

/// The row with every number finite and small enough to lay out and draw. Rows read from a database have
/// been through this; one from anywhere else, or scaled afterwards, should be.
ElementRow bounded(ElementRow row);

}  // namespace pictureboard
