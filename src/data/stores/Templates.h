#pragma once

#include "data/records/ElementRow.h"
#include "data/records/TemplateRows.h"
#include "platform/SqlSession.h"

#include <QImage>
#include <QMap>

namespace pictureboard {

// Saved boards. LoadData::userTemplates is current when a callback is called.

/// A board to be saved.
struct TemplateDraft {
    QString uid;  ///< From newUid(), or that of the template to overwrite.
    QString name;
    QString desc;
    QString image;    ///< The address of a preview that has been written.
    QString bgimage;  ///< A background value.
    QSize stage;
    QString password;  ///< As typed; empty for none.
    QList<ElementRow> elements;
    QMap<QString, QImage> drawings;  ///< Files that the elements name, by their newOwnPictureAddress().
};

/// Writes the drawings, then the template in one durable transaction, making it the newest. Whatever
/// happens, the database holds the former template of that uid or the new one, whole. After an overwrite,
/// the former preview and drawings that no row names any more are removed.
void saveTemplate(const TemplateDraft& draft, QObject* context, Callback<> done);

/// Delivers a template's elements, lowest first, up to the first one of an unknown kind.
void readTemplate(const TemplateSample& sample, QObject* context, Callback<QList<ElementRow>> done);

/// Deletes a user template in one transaction, and then its preview and its drawings unless a row still
/// names them.
void deleteTemplate(const UserTemplateRow& row, QObject* context, Callback<> done);

/// Newest first.
Result<QList<UserTemplateRow>> readUserTemplates(SqlSession& session);

}  // namespace pictureboard
