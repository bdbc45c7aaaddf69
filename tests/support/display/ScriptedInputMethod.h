#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>

class QObject;

namespace pictureboard {

/// The system's input method as the tests play it, where `QT_IM_MODULE` names "scripted" before the
/// application starts: it composes and commits into a window, and hears what an input method is told.
///
/// It does what a real one was seen to do: reset, it commits what it was composing at once, into the
/// window, before the reset returns, and later sends an empty composition.
class ScriptedInputMethod {
public:
    /// The one that the application made; nothing when another input method serves it.
    static ScriptedInputMethod* current();

    /// Where it sends what it composes: the window that has the focus.
    void setWindow(QObject* window) { m_window = window; }

    /// Shows a text that is not yet committed, as a real input method does while a syllable is typed.
    void compose(const QString& preedit);
    /// Ends the composition with this text.
    void commit(const QString& text);

    /// The caret's rectangle as the window last told it, in the window's units.
    QRectF cursorRectangle() const { return m_cursorRectangle; }

    // What the application tells it.
    void reset();
    void update(Qt::InputMethodQueries queries);

private:
    void send(const QString& preedit, const QString& commit);

    QPointer<QObject> m_window;
    QString m_preedit;
    QRectF m_cursorRectangle;
};

}  // namespace pictureboard
