#include "board/templates/SaveDB.h"

#include "board/Board.h"
#include "board/templates/ElementRecords.h"
#include "data/Main.h"
#include "data/stores/Templates.h"
#include "data/stores/UserFiles.h"
#include "display/Snapshot.h"
#include "elements/Picture.h"
#include "platform/Storage.h"

namespace pictureboard {
namespace {

using DrawingFiles = std::vector<std::pair<Guard<Picture>, QString>>;

/// A drawing's file holds its mirrors, so one that is mirrored now needs a new file; one that is not keeps
/// the own file that an earlier save wrote, or that it was reopened from, while that is there and is a file.
/// One from the site gets a file here. A drawing without its pixels keeps what it names, and the save says if
/// that is gone.
bool needsNewFile(const Picture& drawing)
{
    const bool kept = isOwnPictureAddress(drawing.texName()) && isReadableFile(drawing.texName());
    return drawing.texture() && (!kept || drawing.flippedHor() || drawing.flippedVer());
}

/// Fills in the draft's rows and the pictures of its drawings.
DrawingFiles addElements(const Board& board, TemplateDraft& draft)
{
    DrawingFiles files;
    const std::vector<Element*> listDO = board.sceneElements();
    for (ElementRow row : publishedElements(board)) {
        auto* picture = qobject_cast<Picture*>(listDO[row.depth]);
        if (picture && picture->isDrawing() && needsNewFile(*picture)) {
            row.source = newOwnPictureAddress();
            draft.drawings[row.source] = copyInOwnSpace(*picture, true);
            files.emplace_back(picture, row.source);
        } else if (row.type == ElementKind::TextBox) {
            row.typesymbol = QString::number(storedWhole(row.typesymbol));
        }
        draft.elements << row;
    }
    return files;
}

}  // namespace

void SaveDB::start(const Board& board, QObject* context, Callback<QString> done) const
{
    startAs(newUid(), board, context, std::move(done));
}

void SaveDB::startAs(const QString& uid, const Board& board, QObject* context, Callback<QString> done) const
{
    TemplateDraft draft{.uid = uid,
                        .name = title,
                        .desc = desc,
                        .image = imgPath,
                        .bgimage = Main::BG,
                        .stage = Main::stageSize(),
                        .password = pass};
    const DrawingFiles files = addElements(board, draft);

    saveTemplate(draft, context, [uid, files, done = std::move(done)](const Result<>& saved) {
        if (!saved)
            return done(saved.failure());
        for (const auto& [drawing, address] : files) {
            if (drawing)
                drawing->setTexName(address);
        }
        done(uid);
    });
}

}  // namespace pictureboard
