#pragma once

#include "display/time/Clock.h"
#include "kit/buttons/Button.h"

namespace pictureboard {

/// Sections under each other, of which at most one is open; at first none. A tap on a section's header opens
/// or closes it. The open one gets at most the height that the headers leave, so a list in it scrolls.
class Accordion : public Control {
    Q_OBJECT
public:
    /// The arrow turns a quarter while the section is open. Returns the column for the section's content.
    LayoutGroup* addSection(const QString& title, const QString& headerStyleName, const Texture& arrow);

    Button* header(int index) const { return m_sections.at(index).header; }
    /// −1 for none.
    int openIndex() const { return m_openIndex; }
    void setOpenIndex(int index);

protected:
    QSizeF measure(const Extent& room) const override;
    void layOut() override;

private:
    struct Section {
        Button* header;
        Control* window;  ///< Shows as much of the content as has unfolded.
        LayoutGroup* content;
        double unfolded = 0;
        Job unfolding;
    };

    void unfold(int index, bool open);

    QList<Section> m_sections;
    int m_openIndex = -1;
};

}  // namespace pictureboard
