#pragma once

#include "data/Main.h"
#include "services/site/XmlRecords.h"

#include <QSizeF>

#include <variant>

namespace pictureboard {

// What the site offers, after it has been made safe: an address that it may not name is empty.

enum class WebSymbolType { Unusable, Picture, OneLayer, MultiLayer };

/// A symbol of the site, to be placed on the board. An unusable one still has its text.
struct WebSymbolSample {
    WebSymbolType type = WebSymbolType::Unusable;
    QString desc;
    QString atlas;  ///< The picture for this scale, or the badge's image.
    QString xml;    ///< The description of a badge's layers; empty unless there are several.
    QString colors;
    QString gradients;
};

/// A published board, to be opened with fetchWebTemplate().
struct WebTemplateSample {
    QString uid;
    QString bgimage;  ///< A background value; empty leaves the background as it is.
    QSizeF stage;     ///< What the board was made on.
};

/// One entry of the list of symbols or of boards.
struct WebItem {
    QString id;
    QString nonce;  ///< The site's token for voting on this entry.
    QString title;
    QString desc;
    QString preview;
    double rating = 0;  ///< The average, from 0 to 5.
    std::variant<WebSymbolSample, WebTemplateSample> sample;

    WebMode mode() const { return sample.index() == 0 ? WebMode::Symbol : WebMode::Template; }
};

constexpr int kMostStars = 5;

/// From the fields of a list's "symbol" element.
WebSymbolSample readWebSymbol(const XmlFields& record);
WebItem readWebItem(WebMode mode, const XmlFields& record);

}  // namespace pictureboard
