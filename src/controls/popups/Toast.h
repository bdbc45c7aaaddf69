#pragma once

#include "data/Main.h"
#include "kit/layout/LayoutGroup.h"
#include "services/NotifType.h"

namespace pictureboard {

/// A toast: a coloured bar with a message, which fades after a while and closes at once when it is touched.
class Toast : public LayoutGroup {
    Q_OBJECT

public:
    static constexpr double kUsualTime = 3;

    /// It starts to fade after so many seconds.
    Toast(const QString& text, NotifType type, double seconds);

    const QString& text() const { return m_text; }
    NotifType type() const { return m_type; }

signals:
    /// After the fade or a touch; not when it is disposed from outside.
    void closed();

private:
    void close();

    QString m_text;
    NotifType m_type;
};

/// Shows a toast in the middle of the stage. What lies around it stays in use.
Toast* showToast(const QString& text, NotifType type, double seconds = Toast::kUsualTime);

/// Shows a toast in the middle of a part of a screen that it may cover, and keeps it there, whole on the
/// stage, also while that screen is laid out and placed after asking for it.
Toast* showToastOver(const Control& area, const QString& text, NotifType type,
                     double seconds = Toast::kUsualTime);

/// Shows a hint unless it was shown before.
void showHintOnce(Hint hint, const QString& text, double seconds);

}  // namespace pictureboard
