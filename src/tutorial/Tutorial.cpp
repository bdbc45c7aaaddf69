/*
 * Plays the tutorial as a timed script over a dark veil with a moving hole. Two things must come
 * together before begin() runs: the spot pictures, loaded one after another from the constructor,
 * and the stage, which also brings the persons and the music. begin() sets up the veil, caption
 * and cancel button, and runStep() then chains the steps by delayed calls. Every ending passes
 * through finish(), which works once and clears both the tutorial's children and the pop-ups,
 * which lie outside its own tree.
 */
#include "tutorial/Tutorial.h"

#include "controls/buttons/IconButton.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "display/assets/TextureLoading.h"
#include "display/text/TextField.h"
#include "kit/panels/PopUps.h"
#include "services/SoundManager.h"
#include "tutorial/MaskedSprite.h"
#include "tutorial/TutorialPieces.h"

namespace pictureboard {
namespace {

constexpr auto kMusic = "music";
constexpr int kMusicRepetitions = 99;
constexpr double kMusicFade = 1;

constexpr double kVeilAlpha = 0.7;
constexpr QSizeF kCaptionBox{0.7, 0.4};  ///< Of the scene.
/// The narrowest scene, that of a 1024 × 768 stage: the persons stand side by side in it, and the board's
/// spot is as high as it is.
constexpr double kNarrowestScene = 4.0 / 3;
constexpr double kStartDelay = 0.5;             ///< From the last spot picture to the script.
constexpr QPointF kFirstSpotPlace{-300, -300};  ///< Out of sight, from where it flies to the first person.

}  // namespace

Tutorial::Tutorial(bool first)
    : m_first(first)
{
    loadSpot(0);
    // Covers a tutorial that is disposed from outside: it is cleaned up, but `closed` is not sent,
    // since only close() sends it.
    connect(this, &Disposable::disposing, this, &Tutorial::finish);
}

void Tutorial::loadSpot(size_t index)
{
    loadTexture(kSpots[index].address, this, [this, index](Result<Texture> texture) {
        if (!texture)
            return close();
        auto* spot = add<NineSliceImage>(*texture, kSpots[index].grid);
        spot->setVisible(false);
        m_spots[index] = spot;
        // The next picture is asked for only when this one is in place, so a filled last slot
        // means that all are there.
        if (index + 1 < kSpots.size())
            return loadSpot(index + 1);
        // Without a stage yet, addedToStage() begins instead.
        if (stage())
            begin();
    });
}

void Tutorial::addedToStage()
{
    // The scene is set on the first arrival only; a later one must not add the persons and the
    // music again.
    if (!m_scene.isEmpty())
        return;
    const QSizeF whole = stage()->size();
    // A stage of 1000×1400 gets a scene of 1000×750, placed at y 325. One of 1024×768 or wider in
    // shape is filled whole, at y 0.
    m_scene = {whole.width(), std::min(whole.height(), std::round(whole.width() / kNarrowestScene))};
    setPosition({0, std::round((whole.height() - m_scene.height()) / 2)});
    // Not the order of the enum, which does not matter to person(): addPerson() files each image
    // under its enum value.
    for (const Person person : {Person::Girl, Person::Man, Person::Dog})
        addPerson(person);
    playMusic();
    if (m_spots.back())
        begin();
}

void Tutorial::addPerson(Person person)
{
    // The rows of kPersons must keep the order of the enum Person. They are static data, so the
    // callback below may hold a reference to one.
    const TutorialPerson& row = kPersons[static_cast<size_t>(person)];
    // Added before its picture is there, so the order of the children does not depend on which
    // picture loads first.
    auto* image = add<Image>();
    image->setTouchable(false);
    m_persons[static_cast<size_t>(person)] = image;
    loadTexture(QString("assets/tutorial/%1.png").arg(row.name), image,
                [this, image, &row](Result<Texture> texture) {
                    if (!texture)
                        return image->dispose();
                    // The scene is passed as the stage, which gives a place relative to the
                    // tutorial's corner.
                    const QRectF rect = personRect(row, texture->size(), m_scene);
                    image->setTexture(*texture);
                    image->setSize(rect.size());
                    image->centerPivot();
                    image->setPosition(rect.center());
                });
}

void Tutorial::playMusic()
{
    // Registered even when the music is turned off; only the playing depends on the setting.
    sounds().addSound(kMusic, Sound::load("assets/sound/music.mp3"));
    if (Main::MUSIC)
        sounds().playSound(kMusic, 1, kMusicRepetitions);
}

void Tutorial::begin()
{
    spot(1).setPosition(kFirstSpotPlace);
    spot(3).centerPivot();
    spot(3).setPosition(onStage({0.5, 0.6}));
    // Invisible until a step scales it up, and centred first so that it grows from its middle.
    spot(3).setScale(0);

    m_veil = new MaskedSprite;
    // As large as the stage, not the scene, so that the bands above and below are dark too.
    m_veil->add<Quad>(stage()->size(), kBlack, kVeilAlpha);
    m_veil->setMask(&spot(1));
    const QSizeF box(kCaptionBox.width() * m_scene.width(), kCaptionBox.height() * m_scene.height());
    // release() gives up ownership, and m_caption is only a guard on the text.
    m_caption = newTutorialText(box, loc("TUT1"), "impact").release();
    popUps().addPopUp(m_caption, m_veil);
    // Wholly outside the stage until a step places it.
    m_caption->setPosition({-m_caption->width(), -m_caption->height()});
    // Closing the caption by other means ends the tutorial too. finish() also disposes the caption
    // and so comes back here, where m_finished stops the second round.
    connect(m_caption.get(), &Disposable::disposing, this, &Tutorial::close);

    m_cancelBut = popUps().show<IconButton>(PopUpOptions::floating(), "btn_cancel");
    // Lays the button out now, because its width is read in the next line.
    m_cancelBut->validate();
    m_cancelBut->setPosition({stage()->width() - 0.5 * Main::GAP - m_cancelBut->width(), 0.5 * Main::GAP});
    Disposable::connect(m_cancelBut.get(), &Button::triggered, this, &Tutorial::close);

    m_nextStep = frameClock().delayCall(this, kStartDelay, [this] { runStep(0); });
}

void Tutorial::runStep(size_t index)
{
    const std::vector<Step>& steps = script();
    steps[index].run(*this);
    // A step may itself end the tutorial, and then no further step may be scheduled.
    if (index + 1 < steps.size() && !m_finished) {
        // Times in the script count from its start, so the wait is the difference: steps at 2 and
        // 5 seconds are 3 apart. The script must therefore be in ascending order.
        m_nextStep = frameClock().delayCall(this, steps[index + 1].at - steps[index].at,
                                            [this, index] { runStep(index + 1); });
    }
}

void Tutorial::useSpot(NineSliceImage& spot, QPointF place)
{
    // The pivot comes first, since it decides which point of the spot lands on `place`.
    spot.centerPivot();
    spot.setPosition(place);
    m_veil->setMask(&spot);
}

double Tutorial::spotScale(const NineSliceImage& spot, double height) const
{
    // The lower bound of 1 avoids a division by zero for a spot without height. A spot 256 high
    // that should show 128 high gets 0.5.
    return height / std::max(spot.size().height(), 1.0);
}

QPointF Tutorial::captionAt(QPointF scenePoint) const
{
    // y() is the height of the band above the scene. With a band of 325 and a caption 300 high,
    // 325 is not below 150, so the caption is centred at 162.5. With no band it goes to the point
    // itself, moved from scene to stage coordinates.
    if (y() < m_caption->height() / 2)
        return scenePoint + position();
    return {x() + m_scene.width() / 2, y() / 2};
}

QPointF Tutorial::onStage(QPointF fractions) const
{
    return {fractions.x() * m_scene.width(), fractions.y() * m_scene.height()};
}

void Tutorial::stopMotion()
{
    // Only its own: what others have pending, such as the drawer's slide or a toast's fade, goes on.
    frameClock().stopAll(this);
    // Captures itself by reference in order to recurse, so it must not outlive this call.
    const std::function<void(DisplayObject&)> stopWithin = [&stopWithin](DisplayObject& object) {
        frameClock().stopAll(&object);
        if (auto* container = qobject_cast<Container*>(&object)) {
            for (DisplayObject* child : container->childList())
                stopWithin(*child);
        }
    };
    for (DisplayObject* child : childList())
        stopWithin(*child);
    // The pop-ups are not among the tutorial's children, so the walk above does not reach them.
    // They are null if begin() has not run.
    for (DisplayObject* popUp : shownPopUps()) {
        if (popUp)
            frameClock().stopAll(popUp);
    }
}

std::array<DisplayObject*, 2> Tutorial::shownPopUps() const
{
    return {m_caption.get(), m_cancelBut.get()};
}

void Tutorial::close()
{
    if (finish())
        emit closed(m_first);
}

bool Tutorial::finish()
{
    // Set before anything is undone, because disposing the caption below calls close() again.
    if (std::exchange(m_finished, true))
        return false;
    // Must come before the children are disposed, as it walks through them.
    stopMotion();
    m_nextStep.stop();
    m_drops.stop();
    disposeChildren();
    // These are plain pointers to children that are now disposed; the persons are held by guards
    // instead.
    m_spots.fill(nullptr);
    // It may not be playing: the setting can be off, or the stage was never reached.
    if (sounds().soundIsPlaying(kMusic))
        sounds().fadeOut(kMusic, kMusicFade);
    for (DisplayObject* popUp : shownPopUps()) {
        if (popUp)
            popUp->dispose();
    }
    return true;
}

}  // namespace pictureboard
