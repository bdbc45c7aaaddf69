#pragma once

#include "display/text/TextField.h"
#include "elements/TextElement.h"

namespace pictureboard {

/// The element that is a straight text, centred in a box and shrunk until it fits. The pivot is the box's
/// centre.
class SimpleTextBox : public TextElement {
    Q_OBJECT

public:
    static constexpr double kTooLow = 10;

    /// The text is measured in `room`, and the box follows from that. Set the box afterwards to choose it.
    SimpleTextBox(const QString& text, const TextFormat& format, QSizeF room);

    ElementKind kind() const override { return ElementKind::SimpleTextBox; }
    /// Like every new straight text, the copy takes its box from the text.
    std::unique_ptr<Element> clone() const override;

    QSizeF bodySize() const { return m_body->size(); }
    /// A height of kTooLow or less is ignored.
    void setBodySize(QSizeF size);

private:
    void showText() override { m_body->setText(text()); }
    void showFormat() override { m_body->setFormat(shownFormat()); }

    TextField* m_body;
};

}  // namespace pictureboard
