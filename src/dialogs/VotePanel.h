#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class StarControl;
class TextInput;

/// Asks for a rating in stars and a short review, either of which may be left out.
class VotePanel : public Dialog {
    Q_OBJECT

public:
    /// `average` is the rating that others have given.
    VotePanel(const QString& text, double average);

signals:
    /// `rating` is 0 when no star was tapped.
    void voted(int rating, const QString& review);

private:
    void vote();

    StarControl* m_stars = nullptr;
    TextInput* m_input = nullptr;
};

}  // namespace pictureboard
