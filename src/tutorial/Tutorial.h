#pragma once

#include "display/Container.h"
#include "display/Image.h"
#include "display/time/Clock.h"
#include "tutorial/TutorialCast.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pictureboard {

class MaskedSprite;
class IconButton;
class TextField;

/// The first-start tutorial: 55 seconds of persons, captions, symbols dropping onto a board, screenshots and
/// the menu button, seen through a moving spot in a dark veil, with music. Its cancel button or the back key
/// ends it at any moment.
///
/// It loads its spot pictures as soon as it is made, and starts once they are there and it is on the stage.
/// A spot picture that cannot be loaded ends it before it begins.
class Tutorial : public Container {
    Q_OBJECT

public:
    explicit Tutorial(bool first = false);

signals:
    /// Sent once, at the end or when the user ends it, with the flag that it was made with. It is empty then,
    /// and its pop-ups are gone.
    void closed(bool first);

protected:
    void addedToStage() override;

private:
    struct Step {
        double at;  ///< Seconds from the start.
        std::function<void(Tutorial&)> run;
    };
    static const std::vector<Step>& script();

    void loadSpot(size_t index);
    void addPerson(Person person);
    void playMusic();
    void begin();
    void runStep(size_t index);

    // The steps of the script, in their order.
    void moveSpotTo(Person who, const char* caption);
    void leavePersons();
    void openBoard();
    void startSymbolDrops();
    void startAffirmationDrops();
    void closeBoardSpot();
    void spinSpot();
    void spinOut();
    void openStrip();
    void driftSpot();
    void closeStripSpot();
    void pointAtMenu();
    void pulseMenuSpot(double gaps);
    void closeMenuSpot();
    void showDogWithBone();
    void showLastCaption();

    /// One after another, in their order.
    void dropInTurn(std::span<const TutorialDrop> drops, void (Tutorial::*dropOne)(const TutorialDrop&));
    void drop(const TutorialDrop& symbol);
    void dropAffirmation(const TutorialDrop& affirmation);
    void addScreenshot(int n, const Texture& texture);
    void bakeStrip(int lastLoaded);
    void raiseDog(const Texture& bone);

    struct Caption {
        double hold;              ///< Before the text before it fades out.
        const char* key;          ///< Null for none: the caption stays away.
        std::optional<double> y;  ///< Of the stage's height, to move to while fading in.
    };
    void showCaptions(std::vector<Caption> captions, double fade);

    NineSliceImage& spot(int number) const { return *m_spots[number - 1]; }
    /// Null while its picture has not arrived, or when it could not.
    Image* person(Person who) const { return m_persons[static_cast<size_t>(who)]; }
    /// Shows the spot as the hole in the veil, with its pivot at its middle.
    void useSpot(NineSliceImage& spot, QPointF place);
    double spotScale(const NineSliceImage& spot, double height) const;
    /// A point at these shares of the scene.
    QPointF onStage(QPointF fractions) const;
    /// Where the caption about a point of the scene goes, on the stage: at the point, or in the middle of the
    /// band above the scene where the stage has one, so that it never covers the art.
    QPointF captionAt(QPointF scenePoint) const;

    /// Stops the tweens and calls of the tutorial and all that it shows.
    void stopMotion();
    /// The caption, with the veil as its overlay, and the cancel button; null where there is none.
    std::array<DisplayObject*, 2> shownPopUps() const;
    void close();
    /// Undoes everything; true when it had not been done yet.
    bool finish();

    bool m_first;
    /// Where everything plays: the stage, or the band across the middle of a stage that is too narrow
    /// for the persons and the board side by side. The tutorial lies at its corner.
    QSizeF m_scene;
    std::array<NineSliceImage*, kSpots.size()> m_spots{};
    std::array<Guard<Image>, kPersons.size()> m_persons;
    Guard<TextField> m_caption;
    MaskedSprite* m_veil = nullptr;
    Guard<IconButton> m_cancelBut;
    Guard<Container> m_board;
    Guard<Container> m_strip;
    Job m_drops;
    Job m_nextStep;
    bool m_finished = false;
};

}  // namespace pictureboard
