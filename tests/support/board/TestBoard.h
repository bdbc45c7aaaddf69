#pragma once

#include "board/Board.h"
#include "board/BoardBackground.h"
#include "board/templates/SaveDB.h"
#include "board/templates/TemplateLoader.h"
#include "elements/Picture.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {

/// A screen that holds an empty board over its background, and nothing else.
class TestBoard : public TestScreen {
public:
    explicit TestBoard(QSize size = {1280, 800}, const QString& locale = "en");

    /// Makes an element and puts it on top.
    template <std::derived_from<Element> T, typename... Arguments>
    T* place(QPointF position, Arguments&&... arguments)
    {
        auto* element = board->add<T>(std::forward<Arguments>(arguments)...);
        element->setPosition(position);
        return element;
    }

    /// A drawing of one colour that covers a rectangle of the board.
    Picture* placeBlock(const QRectF& rect, const QColor& color = Qt::red);

    /// As a new template unless a uid is given. Waits for the outcome.
    Result<QString> save(const QString& uid = {});
    /// Opens the newest user template, and waits for its images.
    void openNewest();
    /// Starts another run on the same home, with a new board.
    void restart();

    BoardBackground* background = nullptr;
    Board* board = nullptr;
    TemplateLoader* loader = nullptr;

private:
    void build();
};

}  // namespace pictureboard
