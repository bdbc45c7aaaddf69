/*
 * Joins the canvas to its buttons: two open the settings dialogs, two take strokes back, and the
 * save button ends the screen. The canvas holds all the state, and the buttons are set anew from
 * it whenever it reports a change. Finishing turns the strokes into one cropped picture.
 */
#include "drawing/DrawPanel.h"

#include "controls/popups/Overlays.h"
#include "display/Bitmaps.h"
#include "display/Snapshot.h"
#include "drawing/DrawCanvas.h"
#include "drawing/ToolColumn.h"
#include "drawing/panels/LinePanel.h"
#include "drawing/panels/SprayPanel.h"

namespace pictureboard {
namespace {

constexpr double kSettingsOverlayAlpha = 0.85;

template <typename SettingsPanel>
void showSettings(DrawCanvas& canvas)
{
    popUps()
        .show<SettingsPanel>(PopUpOptions::placed(Skin::color(kOverlayColor, kSettingsOverlayAlpha)), canvas)
        ->slideIn();
}

std::unique_ptr<Picture> pictureOf(DrawCanvas& canvas)
{
    // The copy is cut to its visible pixels, and strokes that left none give null. The center is
    // taken from a QRectF because QRect's is a whole number: for 60 by 20 pixels at (100, 40) it
    // is (130, 50), not (129, 49).
    const QImage whole = copyAsBitmapData(canvas);
    const QRect drawn = visibleBounds(whole);
    if (drawn.isNull())
        return nullptr;

    auto picture = std::make_unique<Picture>(Texture(whole.copy(drawn)));
    picture->setPosition(QRectF(drawn).center());
    return picture;
}

}  // namespace

DrawPanel::DrawPanel()
    : m_canvas(add<DrawCanvas>())
{
    auto* tools = add<ToolColumn>();
    tools->addButton("btn_save", [this] { finish(); });
    m_lineButton = tools->addButton("btn_draw", [this] { showSettings<LinePanel>(*m_canvas); });
    m_patternButton = tools->addButton("btn_pattern", [this] { showSettings<SprayPanel>(*m_canvas); });
    m_undoButton = tools->addButton("btn_undo", [this] { m_canvas->undo(); });
    m_deleteButton = tools->addButton("btn_delete", [this] { m_canvas->clear(); });

    connect(m_canvas, &DrawCanvas::changed, this, &DrawPanel::showState);
    // The canvas reports only changes, so the first state is shown by hand.
    showState();
}

void DrawPanel::showState()
{
    m_lineButton->setEnhanced(m_canvas->mode() == DrawMode::Line);
    m_patternButton->setEnhanced(m_canvas->mode() == DrawMode::Spray);
    m_undoButton->setEnabled(m_canvas->numFigures() > 0);
    m_deleteButton->setEnabled(m_canvas->numFigures() > 0);
}

void DrawPanel::finish()
{
    // The result must be in place before `closed` goes out, since its handlers take it, and
    // disposal comes last.
    if (m_canvas->numFigures() > 0)
        result = pictureOf(*m_canvas);
    emit closed();
    dispose();
}

}  // namespace pictureboard
