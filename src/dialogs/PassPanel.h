#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class TextInput;

/// Asks for a template's password, as often as it takes.
class PassPanel : public Dialog {
    Q_OBJECT

public:
    /// `pass` is the stored form of the password.
    PassPanel(const QString& text, QString pass);

signals:
    /// The right password was typed.
    void accepted();

private:
    void check();

    QString m_pass;
    TextInput* m_input = nullptr;
    bool m_checking = false;
};

}  // namespace pictureboard
