/*
 * Keeps pop-ups in one layer of the stage, beside a list of entries from the lowest up that pairs
 * each with its overlay, if it has one. Adding raises the layer, then puts in the overlay, the
 * entry and the pop-up, in that order. Departures are handled in childrenChanged(), which drops
 * the entry and disposes its overlay.
 */
#include "kit/panels/PopUps.h"

#include "display/Stage.h"
#include "kit/layout/Layout.h"

namespace pictureboard {
namespace {

Control* newOverlay(const Skin& skin)
{
    auto* overlay = new Control;
    overlay->setBackground(skin);
    const auto coverStage = [overlay] { overlay->setSize(currentStage().size()); };
    Disposable::connect(&currentStage(), &Stage::resized, overlay, coverStage);
    // The signal tells of later changes alone, so the first size is set here.
    coverStage();
    return overlay;
}

}  // namespace

PopUps& popUps()
{
    // Not a Guard: pop-ups may still ask for the layer while the stage disposes it.
    static QPointer<PopUps> layer;
    // Made on first use, and made anew once the former layer has been destroyed.
    if (!layer)
        layer = currentStage().add<PopUps>();
    return *layer;
}

void PopUps::addPopUp(DisplayObject* popUp, const PopUpOptions& options)
{
    addPopUp(popUp, options.modal ? newOverlay(options.overlay.value_or(m_standardOverlay)) : nullptr);
    // Centring looks up the entry, so it has to follow the adding.
    if (options.centered)
        keepCentered(popUp);
}

void PopUps::addPopUp(DisplayObject* popUp, DisplayObject* overlay)
{
    // A pop-up that is already here leaves first, so that its old entry and overlay do not stay
    // beside the new ones.
    removeChild(popUp);
    currentStage().setChildIndex(this, kTop);
    if (overlay) {
        currentStage().setFocus(nullptr);
        // Adopted before the pop-up to lie beneath it, and before the entry is made, because
        // childrenChanged() treats an entry whose pop-up is not yet a child as gone.
        adopt(overlay);
    }
    // It is entered first, because on joining the stage it may open pop-ups of its own or close itself.
    m_entries.push_back({popUp, overlay, std::make_unique<QObject>()});
    adopt(popUp);
}

void PopUps::keepCentered(DisplayObject* popUp)
{
    const auto entry =
        std::ranges::find(m_entries, popUp, [](const Entry& each) { return each.popUp.data(); });
    // The pop-up may have closed itself while it joined the stage.
    if (entry == m_entries.end())
        return;
    // The connections end with this object, and so with the entry: a pop-up taken out of the layer
    // but kept alive is no longer moved.
    const QObject* watch = entry->watch.get();
    const auto center = [popUp] { placeAnchored(popUp, Anchors::center(), currentStage().size()).apply(); };
    if (auto* control = qobject_cast<Control*>(popUp)) {
        control->validate();
        QObject::connect(control, &Control::resized, watch, center);
    }
    QObject::connect(&currentStage(), &Stage::resized, watch, center);
    center();
}

std::vector<DisplayObject*> PopUps::all() const
{
    std::vector<DisplayObject*> found;
    std::ranges::transform(m_entries, std::back_inserter(found), &Entry::popUp);
    return found;
}

std::vector<DisplayObject*> PopUps::topLevel() const
{
    std::vector<DisplayObject*> found;
    for (const Entry& entry : m_entries) {
        // An overlay shuts off what lies below. With A, modal B and C from the lowest up, B and C
        // remain.
        if (entry.overlay)
            found.clear();
        found.push_back(entry.popUp);
    }
    return found;
}

bool PopUps::hasModal() const
{
    return std::ranges::any_of(m_entries, [](const Entry& entry) { return entry.overlay != nullptr; });
}

bool PopUps::closeTopLevel()
{
    // A copy, since each disposal erases from m_entries through childrenChanged().
    const std::vector<DisplayObject*> closing = topLevel();
    for (DisplayObject* popUp : closing | std::views::reverse)
        popUp->dispose();
    return !closing.empty();
}

DisplayObject* PopUps::overlayOf(const DisplayObject* popUp) const
{
    for (const Entry& entry : m_entries) {
        if (entry.popUp == popUp)
            return entry.overlay;
    }
    return nullptr;
}

void PopUps::childrenChanged()
{
    const auto gone =
        std::ranges::find_if(m_entries, [this](const Entry& entry) { return childIndex(entry.popUp) < 0; });
    if (gone == m_entries.end())
        return;
    DisplayObject* overlay = gone->overlay;
    // Erased before the overlay is disposed, because that changes the children again and would
    // find the same entry a second time.
    m_entries.erase(gone);
    if (overlay)
        overlay->dispose();
}

}  // namespace pictureboard
