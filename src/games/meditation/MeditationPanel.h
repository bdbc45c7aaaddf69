#pragma once

#include "games/meditation/Animator.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

/// The meditation's screen: three buttons in the top right corner, and music. The motions run for as long as
/// it lives, beginning with the one that was used last.
class MeditationPanel : public LayoutGroup {
    Q_OBJECT

public:
    /// The animator must have been given its elements.
    explicit MeditationPanel(Animator& animator);

    AnimationMode mode() const { return m_animator.mode(); }

protected:
    void initialize() override;

private:
    void addButtons();
    void setRandomSwitching(bool on);
    void switchAtRandom();
    void finish();

    Animator& m_animator;
    Job m_randomSwitching;
};

}  // namespace pictureboard
