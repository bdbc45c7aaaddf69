#pragma once

#include "kit/Control.h"

namespace pictureboard {

struct PopUpOptions {
    bool modal = true;            ///< Over an overlay that covers the stage and takes its touches.
    bool centered = true;         ///< Also after its size or the stage's has changed.
    std::optional<Skin> overlay;  ///< In place of the standard one.

    /// Modal, and left where it puts itself.
    static PopUpOptions placed(std::optional<Skin> overlay = {}) { return {true, false, std::move(overlay)}; }
    /// Neither modal nor centred.
    static PopUpOptions floating() { return {false, false, {}}; }
};

/// The layer above everything else on the stage. A pop-up that is disposed, or leaves the layer in any other
/// way, takes its overlay with it.
class PopUps : public Container {
    Q_OBJECT
public:
    /// Centred, over the standard overlay.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T* showModal(Arguments&&... arguments)
    {
        return show<T>({}, std::forward<Arguments>(arguments)...);
    }

    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T* show(const PopUpOptions& options, Arguments&&... arguments)
    {
        T* popUp = new T(std::forward<Arguments>(arguments)...);
        addPopUp(popUp, options);
        return popUp;
    }

    /// Takes over an object that exists already. removeChild() hides it again without ending it.
    void addPopUp(DisplayObject* popUp, const PopUpOptions& options = {});
    /// The same over an overlay of any kind, which is taken over and left at its size.
    void addPopUp(DisplayObject* popUp, DisplayObject* overlay);

    /// From the lowest up.
    std::vector<DisplayObject*> all() const;
    /// The topmost modal pop-up and those above it; all of them when none is modal.
    std::vector<DisplayObject*> topLevel() const;
    bool hasModal() const;
    /// Disposes the top-level pop-ups. False when there were none.
    bool closeTopLevel();

    /// Null for a pop-up that is not modal.
    DisplayObject* overlayOf(const DisplayObject* popUp) const;
    void setStandardOverlay(const Skin& skin) { m_standardOverlay = skin; }

protected:
    void childrenChanged() override;

private:
    struct Entry {
        QPointer<DisplayObject> popUp;
        Guard<DisplayObject> overlay;
        std::unique_ptr<QObject> watch;  ///< The context of what keeps it centred.
    };

    void keepCentered(DisplayObject* popUp);

    std::vector<Entry> m_entries;
    Skin m_standardOverlay = Skin::color(kBlack, 0);
};

/// Of the current stage.
PopUps& popUps();

}  // namespace pictureboard
