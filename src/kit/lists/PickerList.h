#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// A button that opens a list of choices. What the button shows is its owner's business.
class PickerList : public LayoutGroup {
    Q_OBJECT
public:
    struct Choice {
        QString text;
        Texture icon;
    };

    /// How the list opens.
    struct Look {
        bool inCallout = true;  ///< Otherwise in the middle of the stage.
        double minWidth = 0;
        double maxHeight = std::numeric_limits<double>::infinity();
        double stageMargin = 0;
        Skin background;
        double padding = 0;
        QString rowStyleName;
    };

    PickerList(std::unique_ptr<Button> button, std::vector<Choice> choices);

    Button* button() const { return m_button; }
    void setLook(const Look& look) { m_look = look; }
    /// In place of the look's.
    void setRowStyleName(const QString& name) { m_rowStyleName = name; }

    /// −1, as at first, for none.
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }

signals:
    /// The user chose an entry, even the one that was selected, and the list has closed.
    void picked(int index);

private:
    void open();
    LayoutGroup* openFrame();
    void close();

    Button* m_button;
    std::vector<Choice> m_choices;
    Look m_look;
    std::optional<QString> m_rowStyleName;
    int m_selectedIndex = -1;
    Guard<LayoutGroup> m_popUp;
};

}  // namespace pictureboard
