#pragma once

#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class TextInput;

/// The text field and the search button in a browser's header. The field starts with a text that says what
/// it is for, and drops that when it gains the focus.
class SearchField : public LayoutGroup {
    Q_OBJECT

public:
    explicit SearchField(const QString& startingText);

    /// Empty while the field holds its starting text.
    QString query() const;

signals:
    /// By the button or the Enter key.
    void searched(const QString& query);

private:
    void search();

    QString m_startingText;
    TextInput* m_input;
};

}  // namespace pictureboard
