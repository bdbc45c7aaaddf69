#pragma once

#include "data/StoredValues.h"
#include "data/records/EffectSettings.h"
#include "data/records/ElementKind.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace pictureboard {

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

/// The smallest side that the transform tool lets an element take on a board of this size.
double minimumSide(QSizeF board);

/// The scale at which an element of its own size `own` comes within the transform tool's limits on a board of
/// this size, on each of its axes: no side larger than the board's, and none smaller than half of
/// minimumSide() unless it is at its own size.
QPointF scaleWithinReach(QSizeF own, QPointF scale, QSizeF board);

/// A bounded() row brought into the range within which its element shows on a board of this size and can
/// be grabbed: its centre on the board, its box within the transform tool's limits (no side smaller than
/// half of minimumSide() unless it is at its own size, none larger than the board's), no scale of 0, and a
/// text's font size from half the smallest that the text editor offers to half the board's height. For rows
/// from outside, before they are shown, stored or sent.
ElementRow withinReach(ElementRow row, QSizeF board);

}  // namespace pictureboard
