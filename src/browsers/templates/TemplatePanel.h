#pragma once

#include "browsers/templates/TemplateItemRenderer.h"
#include "controls/popups/Dialog.h"
#include "data/records/TemplateRows.h"
#include "kit/lists/List.h"

#include <QSet>

namespace pictureboard {

/// The browser of templates: the built-in ones in a strip above the user's own, which it can also delete.
class TemplatePanel : public Dialog {
    Q_OBJECT

public:
    TemplatePanel();

signals:
    /// For a protected template, only once its password has been typed.
    void picked(const pictureboard::TemplateSample& sample);

private:
    void addBuiltinStrip();
    void addUserStrip();
    void openUserTemplate(const UserTemplateRow& row);
    void deleteUserTemplate(int index);
    void pick(const TemplateSample& sample);

    List<UserTemplateRow, UserTemplateItemRenderer>* m_userStrip = nullptr;
    QSet<QString> m_deleting;  ///< The uids of the templates whose deletion is under way.
};

}  // namespace pictureboard
