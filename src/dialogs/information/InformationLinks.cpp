/*
 * Builds a list of links at 0.8 of the stage's size and opens it over a half-transparent black
 * overlay. The constructor fixes the look, setLinks fills the rows and switches the message for an
 * empty list, and layOut places that message after the rows. showInformationLinks returns the
 * filled list, so that its caller can select a row and listen to it.
 */
#include "dialogs/information/InformationLinks.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "kit/panels/PopUps.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShareOfStage = 0.8;
constexpr double kOverlayAlpha = 0.5;

void showLink(DefaultItemRenderer& row, const LinkItem& link)
{
    row.icon()->setSource(link.icon);
    row.setText(link.name);
    row.setDetail(link.desc);
}

}  // namespace

InformationLinks::InformationLinks()
    : List(Column{.gap = Main::GAP, .horizontal = Align::Fill}, showLink)
    , m_noLinks(add<Label>(loc("NO_LINKS_YET"), MyTheme::MIDDLE_LABEL))
{
    setStyleName(MyTheme::MENU_PANEL_0);
    setRowStyleName(MyTheme::ADV_LIST);
    setRecyclesRows(false);
    applyStyle();
    // Padding and size come after applyStyle, so these values stand whatever the style sets.
    setPadding({0, Main::GAP, 0, Main::GAP});
    setSize(QSizeF(Main::stageSize()) * kShareOfStage);
}

void InformationLinks::setLinks(const QList<LinkItem>& links)
{
    setItems({links.begin(), links.end()});
    // Set on every call, so links that arrive later hide the message again.
    m_noLinks->setVisible(links.isEmpty());
}

void InformationLinks::layOut()
{
    List::layOut();
    placeAnchored(m_noLinks, {.left = Main::GAP, .right = Main::GAP, .centerY = 0}, size()).apply();
}

InformationLinks* showInformationLinks(const QList<LinkItem>& links)
{
    auto* list = popUps().show<InformationLinks>({.overlay = Skin::color(kBlack, kOverlayAlpha)});
    list->setLinks(links);
    DisplayObject* overlay = popUps().overlayOf(list);
    Disposable::connect(overlay, &DisplayObject::touched, list, [overlay, list](const TouchEvent& event) {
        if (event.touchOn(overlay, TouchPhase::Began))
            list->dispose();
    });
    return list;
}

}  // namespace pictureboard
