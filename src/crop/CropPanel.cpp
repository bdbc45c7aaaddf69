/*
 * Shows one working image in two views, of which one is visible at a time, and saves what the user
 * cuts from it. The constructor depends on its order: the tool column gives the free area, the
 * area sizes the working image, and the views are built from that image. Saving runs from save()
 * through the work made by cutting() to store(), with m_busy over the panel until the result is
 * in.
 */
#include "crop/CropPanel.h"

#include "controls/buttons/ToggleButton.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "crop/CropMarker.h"
#include "crop/FreeHandView.h"
#include "crop/RectangleView.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/stores/OwnSymbols.h"
#include "drawing/ToolColumn.h"
#include "platform/Background.h"

namespace pictureboard {

CropPanel::CropPanel(const QImage& source)
{
    const QSizeF freeArea(addTools(), Main::STAGE_HEIGHT);
    // The markers lie outside the crop, so a full-size crop needs room for them around the
    // picture. With a side of 40 and a gap of 10, an area of 800 by 600 leaves 700 by 500.
    const int margin = static_cast<int>(CropMarker::side() + Main::GAP);
    m_working = makeWorkingImage(source, freeArea.toSize().shrunkBy(QMargins() + margin),
                                 {Main::STAGE_WIDTH, Main::STAGE_HEIGHT});
    addViews(centerOf(freeArea));
    showMode(true);

    // The busy screen is a pop-up of its own and not a child of this panel, so it would stay on
    // the stage if the panel were disposed during a save.
    connect(this, &Disposable::disposing, this, [this] {
        if (m_busy)
            m_busy->dispose();
    });
}

/// Returns where their column begins.
double CropPanel::addTools()
{
    auto* tools = add<ToolColumn>();
    tools->addButton("btn_cancel", [this] { dispose(); });
    tools->addButton("btn_save", [this] { save(); });
    connect(tools->add<ToggleButton>("btn_crop2", "btn_brush"), &ToggleButton::changed, this,
            [this](bool on) {
                Main::saveOpt(Option::CropMode, on);
                showMode(on);
            });
    tools->addButton("btn_undo", [this] { rotate(); });
    m_clearButton = tools->addButton("btn_delete", [this] { m_freeHandView->clear(); });
    return tools->x();
}

void CropPanel::addViews(QPointF center)
{
    const Texture picture(m_working.image);
    m_rectangleView = m_views->add<RectangleView>(picture);
    m_freeHandView = m_views->add<FreeHandView>(picture);

    // On whole pixels, the picture stays sharp however it is turned.
    m_views->setPivot(centerOf(picture.size()).toPoint());
    m_views->setPosition(center.toPoint());
}

void CropPanel::showMode(bool rectangle)
{
    m_rectangleView->setVisible(rectangle);
    m_freeHandView->setVisible(!rectangle);
    // The outline is dropped on a change in either direction, so free hand mode starts with an
    // empty one.
    m_freeHandView->clear();
    m_clearButton->setVisible(!rectangle);
}

void CropPanel::rotate()
{
    // Only the container of the views turns. The image, the crop and the outline keep their
    // unturned coordinates, and orientedCut() applies the turns to the finished cut. After 3 the
    // count goes back to 0.
    m_quarterTurns = (m_quarterTurns + 1) % 4;
    m_views->setRotation(m_quarterTurns * kPi / 2);
}

std::function<QImage()> CropPanel::cutting() const
{
    // Everything is captured by value, so the work touches neither the panel nor its views and may
    // run on another thread. The visible view decides which kind of cut is made.
    return [working = m_working, quarterTurns = m_quarterTurns, byRectangle = m_rectangleView->isVisible(),
            crop = m_rectangleView->crop(), outline = m_freeHandView->outline(),
            blur = static_cast<int>(Main::GAP / 2)] {
        const QImage cut =
            byRectangle ? cutRectangle(working.image, crop) : cutOutline(working.image, outline, blur);
        return orientedCut(cut, quarterTurns, working.originScale);
    };
}

void CropPanel::save()
{
    m_busy = showBusy(loc("PROCESS"), ScreenPreloader::CancelButton::Hidden);
    runInBackground(m_busy, cutting(), [this](const QImage& cut) { store(cut); });
}

void CropPanel::store(const QImage& cut)
{
    // A null cut means that nothing was enclosed. The panel then ends without completed(), and its
    // disposing handler takes the busy screen along.
    if (cut.isNull())
        return dispose();

    addOwnSymbol(cut, m_busy, [this](const Result<QString>& url) {
        // The busy screen goes in both cases. After a failure the panel stays open with the crop
        // as it was, so the user can save again.
        m_busy->dispose();
        if (!url) {
            showToast(failureInWords("FAILED_PICTURE", url.failure()), NotifType::Error);
            return;
        }
        emit completed(*url);
        dispose();
    });
}

}  // namespace pictureboard
