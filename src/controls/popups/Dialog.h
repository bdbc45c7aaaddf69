#pragma once

#include "data/Main.h"
#include "display/time/Clock.h"
#include "kit/panels/Panel.h"

namespace pictureboard {

class IconButton;
class SearchField;
class TextButton;

/// Seconds in which a dialog slides in, and out.
constexpr double PANEL_POP_TIME = 0.4;
constexpr double PANEL_PUSH_TIME = 0.2;

struct DialogLook {
    ColorFamily colors;  ///< Its `header` and `bg` count.
    QString title;
    QSizeF share{1, 1};       ///< Of the stage's width and height.
    double slideOutTime = 0;  ///< At 0 it vanishes at once.
    bool closeButton = true;
};

/// The frame of every dialog and browser: a coloured header with a close button, over a coloured body().
///
/// A dialog ends by close(), or is disposed from outside at any moment, without an answer. What it must undo
/// either way belongs in a handler of `disposing`.
class Dialog : public Panel {
    Q_OBJECT

public:
    explicit Dialog(const DialogLook& look);

    /// Rises from below the stage until its top edge is at that height. Call it once it is a pop-up.
    void slideIn(double top = 0);
    bool isClosing() const { return m_closing; }

    DisplayObject* hitTest(QPointF point) override;

signals:
    /// It has slid in, and was not closed on the way.
    void opened();

protected:
    /// These add to the right of the header. Saving cannot happen once the dialog is closing.
    TextButton* addSaveButton(std::function<void()> save);
    IconButton* addHeaderButton(const QString& iconName);
    SearchField* addSearchField(const QString& startingText);

    /// The close button was pressed.
    virtual void cancel() { close(); }
    /// Gives the answer, then leaves the stage and is disposed. Only the first call counts.
    ///
    ///     close([&] { emit closed(sample); });
    void close(const std::function<void()>& answer = {});

private:
    double m_slideOutTime;
    Job m_slide;
    bool m_closing = false;
};

}  // namespace pictureboard
