#include "board/templates/TemplateLoader.h"

#include "board/Board.h"
#include "board/BoardBackground.h"
#include "board/templates/ElementRecords.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/stores/Templates.h"
#include "display/FramePacing.h"
#include "services/site/WebTemplate.h"

#include <QElapsedTimer>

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
        // What the user has added while the rows were read goes too, and with it this load. What is left to
        // do is building the elements, which the next clear abandons in the same way.
        m_board.removeAllFromScene();
        m_load = new Disposable(this);
        auto building = std::make_shared<Building>(sample, *rows);
        build(m_load, building);
    });
}

void TemplateLoader::build(QObject* load, const std::shared_ptr<Building>& building)
{
    // A large board would hold up a frame for as long as all its elements take to make: a few milliseconds'
    // worth goes in each frame, and the board takes touches in between.
    constexpr qint64 kSliceNs = 6'000'000;

    if (building->isDone())
        return;
    buildFor(*building, kSliceNs);
    if (building->isDone()) {
        m_board.setElementsToCome({});
        return;
    }
    m_board.setElementsToCome([this, building] { buildFor(*building, std::nullopt); });
    afterNextFrame(load, [this, load, building] { build(load, building); });
}

void TemplateLoader::buildFor(Building& building, std::optional<qint64> nanoseconds)
{
    QElapsedTimer slice;
    slice.start();
    while (!building.isDone() && (!nanoseconds || slice.nsecsElapsed() < *nanoseconds))
        buildNext(building);
    if (building.isDone())
        building.hold = FileHold();
}

void TemplateLoader::buildNext(Building& building)
{
    const ElementRow row = stretchedToStage(building.rows[std::ssize(building.built)], building.sample);
    // What the user adds meanwhile stays on top.
    const auto below = std::ranges::find_if(building.built | std::views::reverse,
                                            [](const QPointer<Element>& element) { return bool(element); });
    const int index = below == building.built.rend() ? 1 : m_board.childIndex(*below) + 1;
    building.built.emplace_back(m_board.addChild(buildElement({row}), index));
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
