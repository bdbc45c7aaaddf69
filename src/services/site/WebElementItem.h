#pragma once

#include "data/records/ElementRow.h"
#include "services/site/XmlRecords.h"

#include <QJsonObject>

namespace pictureboard {

/// An element as it travels to and from the site: its row, with no number cut, and a picture's `isPaid`.
struct WebElementItem : ElementRow {
    int paid = 0;

    bool operator==(const WebElementItem&) const = default;
};

/// Whether it is an own picture or a drawing, whose file is uploaded with the board.
bool isOwnPicture(const ElementRow& row);

/// The published record of an element of the template `uid`.
QJsonObject toJson(const WebElementItem& item, const QString& uid);

/// A record that the site has served, made safe. Nothing when its image lies where the site may not point.
std::optional<WebElementItem> readWebElement(ElementKind kind, const XmlFields& record);

}  // namespace pictureboard
