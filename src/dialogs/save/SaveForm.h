#pragma once

#include "dialogs/save/SaveChecks.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class Check;
class TextInput;

/// The middle of the save dialog: the inputs and the publish box, beside the preview that a template would
/// be saved with.
class SaveForm : public LayoutGroup {
    Q_OBJECT

public:
    explicit SaveForm(const QString& imageUrl);

    /// What has been typed, or nothing, and a toast that says why, when a board cannot be saved with it.
    std::optional<BoardDetails> submit();

    /// The board's picture, or the one that stands for every template with a password.
    QString previewAddress() const;
    Check* publishCheck() const { return m_publishCheck; }

private:
    /// The input holds the placeholder as its text until it first gains the focus.
    TextInput* addInput(const QString& placeholder = {});

    QString m_imageUrl;
    LayoutGroup* m_inputs = add<LayoutGroup>();
    TextInput* m_inputName = nullptr;
    TextInput* m_inputDesc = nullptr;
    TextInput* m_inputNamePass = nullptr;
    Check* m_publishCheck = nullptr;
};

}  // namespace pictureboard
