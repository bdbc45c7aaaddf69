#include "board/templates/TemplateLoader.h"

#include "board/Board.h"
#include "board/BoardBackground.h"
#include "board/templates/ElementRecords.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/stores/Templates.h"
#include "services/site/WebTemplate.h"

namespace pictureboard {

TemplateLoader::TemplateLoader(Board& board, BoardBackground& background)
    : Disposable(&board)
    , m_board(board)
    , m_background(background)
{
    connect(&board, &Board::cleared, this, [this] {
        if (m_load)
            m_load->dispose();
    });
}

void TemplateLoader::open(const TemplateSample& sample)
{
    QObject* load = begin(sample.bgimage, sample.builtin ? std::nullopt : std::optional(sample.uid));
    readTemplate(sample, load, [this, sample](const Result<QList<ElementRow>>& rows) {
        if (!rows || rows->isEmpty())
            return;
        // What the user has added while the rows were read goes too, and with it this load, which ends here.
        m_board.removeAllFromScene();
        for (const ElementRow& row : *rows)
            m_board.addChild(buildElement({stretchedToStage(row, sample)}));
    });
}

void TemplateLoader::open(const WebTemplateSample& sample)
{
    QObject* load = begin(sample.bgimage, std::nullopt);
    fetchWebTemplate(sample, load, [this](const Result<QList<WebElementItem>>& records) {
        if (!records) {
            showToast(loc("FAILED_DATA"), NotifType::Error);
            return;
        }
        // What the user has added while waiting stays on top.
        for (const WebElementItem& record : *records | std::views::reverse) {
            std::unique_ptr<Element> element = buildElement(record);
            keepWithinReach(*element, Main::stageSize());
            m_board.sendToBack(m_board.addChild(std::move(element)));
        }
    });
}

QObject* TemplateLoader::begin(const QString& bgimage, const std::optional<QString>& userUid)
{
    m_board.removeAllFromScene();
    if (!bgimage.isEmpty())
        m_background.setBackground(bgimage);
    Main::openTemplate(userUid);
    return m_load = new Disposable(this);
}

}  // namespace pictureboard
