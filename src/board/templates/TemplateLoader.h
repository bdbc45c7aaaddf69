#pragma once

#include "data/records/ElementRow.h"
#include "data/records/TemplateRows.h"
#include "data/stores/FileHold.h"
#include "platform/Disposable.h"
#include "services/site/WebItem.h"

#include <QPointer>

namespace pictureboard {

class Board;
class BoardBackground;
class Element;

/// Replaces the board and its background by a template's, and notes in Main::TEMPLATE which user template is
/// open. Clearing the board abandons a load that is under way, and so does opening another template.
class TemplateLoader : public Disposable {
    Q_OBJECT

public:
    /// The board owns it.
    TemplateLoader(Board& board, BoardBackground& background);

    /// A template that cannot be read leaves the board empty.
    void open(const TemplateSample& sample);
    /// The same, with a toast when the site does not answer.
    void open(const WebTemplateSample& sample);

private:
    /// A user template's rows, as they become elements.
    struct Building {
        Building(const TemplateSample& sample, const QList<ElementRow>& rows)
            : sample(sample)
            , rows(rows)
            , hold(sample.builtin ? FileHold() : FileHold::ofTemplate(sample.uid))
        {
        }

        bool isDone() const { return std::ssize(built) == rows.size(); }

        TemplateSample sample;
        QList<ElementRow> rows;
        std::vector<QPointer<Element>> built;  ///< In the rows' order.
        /// Until the board holds what the template shows, the template holds it, also from another copy's
        /// delete.
        FileHold hold;
    };

    /// Empties the board, and gives the context of the new load.
    QObject* begin(const QString& bgimage, const std::optional<QString>& userUid);
    /// Makes the next of the rows into elements, and the rest after the next frame, or as soon as somebody
    /// reads the whole board.
    void build(QObject* load, const std::shared_ptr<Building>& building);
    /// Makes rows into elements until the time is up, or all of them, and lets the template go once they are.
    void buildFor(Building& building, std::optional<qint64> nanoseconds);
    void buildNext(Building& building);

    Board& m_board;
    BoardBackground& m_background;
    Guard<Disposable> m_load;
};

}  // namespace pictureboard
