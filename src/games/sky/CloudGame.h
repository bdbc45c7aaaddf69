#pragma once

#include "display/time/Clock.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class Element;
class Label;
class Sky;

/// The sky game's screen: two minutes in which to touch the board's elements as they fly by. It ends with
/// its result panel, or without a result by its cancel button.
class CloudGame : public LayoutGroup {
    Q_OBJECT

public:
    /// It plays with copies of the elements.
    explicit CloudGame(const std::vector<Element*>& elements);

protected:
    void initialize() override;

private:
    void addControls();
    void addPoints(int points, const QString& sound);
    void countSecond();
    void showResult();

    Sky* m_sky;
    Label* m_scoreLabel = nullptr;
    Label* m_timeLabel = nullptr;
    int m_score = 0;
    int m_secondsPlayed = 0;
    Job m_timer;
};

}  // namespace pictureboard
