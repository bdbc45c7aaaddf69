#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

struct TextButtonLook {
    QString icon;         ///< The name of an asset, or none.
    bool header = false;  ///< Whether it has to fit a header.
    bool bold = false;
    Rgb color = 0x1C7EFB;
    Qt::Edge iconPosition = Qt::LeftEdge;
    double fonts = 1;  ///< Of the text's usual size.
};

/// A coloured text that wraps, with or without an icon, on no background.
///
///     row->add<TextButton>(loc("SAVE"), TextButtonLook{.icon = "btn_save", .bold = true});
class TextButton : public Button {
    Q_OBJECT

public:
    explicit TextButton(const QString& text, const TextButtonLook& look = {});

protected:
    void stateChanged() override;
};

}  // namespace pictureboard
