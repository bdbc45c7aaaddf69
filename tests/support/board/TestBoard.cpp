/*
 * Puts a background and a board on a bare test screen, with a loader that works on both, and saves
 * and reopens templates without the application around them. The constructor and restart() share
 * build(), which replaces all three public pointers, so copies taken before a restart must not be
 * used after it.
 */
#include "support/board/TestBoard.h"

#include "data/LoadData.h"
#include "support/platform/Waiting.h"

namespace pictureboard {

TestBoard::TestBoard(QSize size, const QString& locale)
    : TestScreen(size, locale)
{
    build();
}

Picture* TestBoard::placeBlock(const QRectF& rect, const QColor& color)
{
    // The image has whole pixels: a rectangle 10.4 wide gives one of 10.
    return place<Picture>(rect.center(), Texture(solidImage(rect.size().toSize(), color)));
}

Result<QString> TestBoard::save(const QString& uid)
{
    const SaveDB saveData{.imgPath = kProtectedPreview, .title = "My board"};
    // Waits for the callback, so saveData and the captured references outlive the work.
    return await<QString>([&](QObject* context, const Callback<QString>& done) {
        if (uid.isEmpty())
            saveData.start(*board, context, done);
        else
            saveData.startAs(uid, *board, context, done);
    });
}

void TestBoard::openNewest()
{
    // Needs at least one saved template.
    loader->open(sampleOf(LoadData::userTemplates.first()));
    settle();
}

void TestBoard::restart()
{
    board->dispose();
    background->dispose();
    // Lets the removal finish before the data starts again under a new board.
    settle();
    data.restart();
    build();
}

void TestBoard::build()
{
    background = stage().addChild(std::make_unique<BoardBackground>(), 0);
    board = stage().addChild(std::make_unique<Board>(), 1);
    loader = new TemplateLoader(*board, *background);
    settle();
}

}  // namespace pictureboard
