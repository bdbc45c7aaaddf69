/*
 * Plays the tutorial as a timed list of steps. Three spots, each reused by a later step, open and
 * close over the scene while a single caption changes with them. Symbols, affirmations and finally
 * the persons gather in m_board, which spins away; then screenshots pass by in m_strip, the menu
 * is pointed at and the dog returns with its bone. Steps lean on what earlier ones left behind,
 * such as the board made by startSymbolDrops, so their order matters.
 */
#include "data/Loc.h"
#include "data/Main.h"
#include "display/Image.h"
#include "display/assets/TextureLoading.h"
#include "display/text/TextField.h"
#include "tutorial/MaskedSprite.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialPieces.h"

// The steps of the script, one after another.

namespace pictureboard {
namespace {

constexpr double kTurn = 2 * kPi;

constexpr QSizeF kAffirmationBox{0.3, 0.1};  ///< Of the stage.
constexpr double kDropStartY = -0.1;         ///< Just above the stage.
constexpr double kDropStartScale = 0.5;
constexpr double kDropTime = 0.3;
constexpr double kDropInterval = 1;

constexpr double kSpotMoveTime = 0.5;
constexpr double kSpotSnapTime = 0.3;  ///< For a spot that only grows, shrinks or turns.
constexpr double kCaptionFade = 0.3;
constexpr double kQuickCaptionFade = 0.2;
constexpr double kBoardSpotHeight = 0.9;  ///< Of the stage's.
constexpr double kStripSpotSide = 0.8;
constexpr double kBoneSpotHeight = 0.8;
constexpr double kDogHeightAtBoard = 0.3;
constexpr double kScreenshotBox = 0.7;  ///< Of the stage's height.
constexpr double kScreenshotY = 0.6;
constexpr double kSecondsPerStripPicture = 8;

constexpr double kDogPictureShare = 0.4;  ///< The dog's source height, as a share of the stage's.
constexpr double kDogShown = 0.25;        ///< Of its height, above the bottom edge.

}  // namespace

const std::vector<Tutorial::Step>& Tutorial::script()
{
    // Many steps begin just as the tween before them ends: the board's spot closes from 25 in 0.3
    // seconds, spinSpot takes 0.3 from 25.3, spinOut takes 2 from 25.6, and openStrip follows at
    // 27.6. A changed duration therefore needs the later times moved along with it.
    static const std::vector<Step> steps{
        {0, [](Tutorial& tutorial) { tutorial.moveSpotTo(Person::Girl, "TUT1"); }},
        {2.5, [](Tutorial& tutorial) { tutorial.moveSpotTo(Person::Man, "TUT2"); }},
        {5, [](Tutorial& tutorial) { tutorial.moveSpotTo(Person::Dog, "TUT3"); }},
        {7.5, &Tutorial::leavePersons},
        {8, &Tutorial::openBoard},
        {11, &Tutorial::startSymbolDrops},
        {20, &Tutorial::startAffirmationDrops},
        {25, &Tutorial::closeBoardSpot},
        {25.3, &Tutorial::spinSpot},
        {25.6, &Tutorial::spinOut},
        {27.6, &Tutorial::openStrip},
        {27.9, &Tutorial::driftSpot},
        {42.9, &Tutorial::closeStripSpot},
        {43.2, &Tutorial::pointAtMenu},
        {45.2, [](Tutorial& tutorial) { tutorial.pulseMenuSpot(3); }},
        {45.5, [](Tutorial& tutorial) { tutorial.pulseMenuSpot(5); }},
        {45.8, [](Tutorial& tutorial) { tutorial.pulseMenuSpot(3); }},
        {46.1, [](Tutorial& tutorial) { tutorial.pulseMenuSpot(5); }},
        {46.4, &Tutorial::closeMenuSpot},
        {48.7, &Tutorial::showDogWithBone},
        {49.7, &Tutorial::showLastCaption},
        {54.7, &Tutorial::close},
    };
    return steps;
}

void Tutorial::moveSpotTo(Person who, const char* caption)
{
    const Image* picture = person(who);
    const QRectF place = picture ? picture->bounds() : QRectF();
    const QSizeF size = spotAround(place.size(), Main::GAP);
    NineSliceImage& spot1 = spot(1);
    // The pivot is already that of the final size, so the spot sits squarely over the person once
    // the resize is done.
    spot1.setPivot(centerOf(size));
    resizing(tween(&spot1, kSpotMoveTime, Easing::EaseOut), &spot1, size).position(place.center());
    // The text is set before the move, because the caption's place depends on the height of the
    // new text.
    m_caption->setText(loc(caption));
    const QRectF spotPlace(place.center() - centerOf(size), size);
    const double drawnTop = picture ? drawnTopOf(*picture) : place.top();
    tween(m_caption, kSpotMoveTime, Easing::EaseOut)
        .position(captionAt(captionAbove(spotPlace, drawnTop, m_caption->textBounds().height(), Main::GAP)));
}

void Tutorial::leavePersons()
{
    tween(&spot(1), kSpotMoveTime, Easing::EaseOut).scale(0);
    m_caption->setText(loc("TUT4"));
    tween(m_caption, kSpotMoveTime, Easing::EaseOut).position(captionAt(onStage({0.5, 0.22})));
}

void Tutorial::openBoard()
{
    constexpr double kGrowTime = 3;
    constexpr double kStepAsideTime = 1;
    NineSliceImage& spot2 = spot(2);
    useSpot(spot2, onStage({0.5, 0.6}));
    tween(&spot2, kGrowTime, Easing::EaseOut).scale(spotScale(spot2, kBoardSpotHeight * m_scene.height()));

    Image* girl = person(Person::Girl);
    const QRectF girlRect = girl ? girl->bounds() : QRectF(onStage({0.5, 0.5}), QSizeF());
    // The man steps one girl's width to her left and the dog one to her right. Without the girl
    // both keep their x.
    if (Image* man = person(Person::Man))
        tween(man, kStepAsideTime, Easing::EaseOut).x(girl ? girl->x() - girlRect.width() : man->x());
    if (Image* dog = person(Person::Dog)) {
        const double height = kDogHeightAtBoard * m_scene.height();
        // Keeps the dog's proportions: 100 by 200 on a stage 800 high becomes 120 by 240. The 1.0
        // keeps a dog without height from dividing by zero.
        const QSizeF size(dog->size().width() * height / std::max(dog->size().height(), 1.0), height);
        resizing(tween(dog, kStepAsideTime, Easing::EaseOut), dog, size)
            .x(girl ? girl->x() + girlRect.width() : dog->x())
            .y(girl ? girl->y() + 0.5 * dog->height() : dog->y());
    }
    // With a hold of 3 and two fades of 0.3 a caption takes 3.6 seconds. The first change starts
    // at 11, when the spot has grown, and the four are fully shown at 11.6, 15.2, 18.8 and 22.4,
    // before the spot closes at 25.
    showCaptions({{3, "TUT5"}, {3, "TUT6"}, {3, "TUT7"}, {3, "TUT8"}}, kCaptionFade);
}

void Tutorial::startSymbolDrops()
{
    // Pivot and position are the same point, so the board's space matches its parent's and
    // children can be placed with onStage, while later tweens turn it about the middle.
    auto* board = add<Container>();
    board->setPivot(centerOf(m_scene));
    board->setPosition(centerOf(m_scene));
    board->setTouchable(false);
    m_board = board;
    dropInTurn(kSymbols, &Tutorial::drop);
}

void Tutorial::startAffirmationDrops()
{
    dropInTurn(kAffirmations, &Tutorial::dropAffirmation);
}

void Tutorial::closeBoardSpot()
{
    tween(&spot(2), kSpotSnapTime, Easing::EaseOut).scale(0);
}

void Tutorial::spinSpot()
{
    NineSliceImage& spot3 = spot(3);
    m_veil->setMask(&spot3);
    tween(&spot3, kSpotSnapTime, Easing::EaseOut)
        .scale(spotScale(spot3, kBoardSpotHeight * m_scene.height()))
        .rotation(spot3.rotation() - 3 * kTurn);
}

void Tutorial::spinOut()
{
    constexpr double kSpinTime = 2;
    NineSliceImage& spot3 = spot(3);
    tween(&spot3, kSpinTime).scale(0).rotation(spot3.rotation() + 3 * kTurn);
    if (!m_board)
        return;
    // The persons join the board before its bounds are measured, so that they count towards its
    // middle.
    for (const Person who : {Person::Girl, Person::Man, Person::Dog}) {
        if (Image* image = person(who))
            m_board->adopt(image);
    }
    // Whatever the drops left, the content turns about its own middle, at the middle of the stage.
    m_board->setPivot(m_board->ownBounds().center());
    tween(m_board, kSpinTime).scale(0).rotation(3 * kTurn);
    for (Image* image : m_persons) {
        if (image)
            tween(image, kSpinTime).scale(0).rotation(image->rotation() + 3 * kTurn);
    }
}

void Tutorial::openStrip()
{
    NineSliceImage& spot1 = spot(1);
    spot1.setRotation(0);
    spot1.setSize(QSizeF(kStripSpotSide, kStripSpotSide) * m_scene.height());
    useSpot(spot1, onStage({0.4, 0.6}));
    spot1.setScale(0);
    tween(&spot1, kSpotSnapTime, Easing::EaseOut).scale(1);
    showCaptions({{0, "TUT9"}, {5, "TUT10"}, {3, "TUT11"}}, kQuickCaptionFade);

    // The dog is needed again by raiseDog, so it leaves the board before the board is disposed.
    if (Image* dog = person(Person::Dog))
        adopt(dog);
    if (m_board)
        m_board->dispose();
}

void Tutorial::driftSpot()
{
    constexpr double kDriftTime = 15;
    tween(&spot(1), kDriftTime, Easing::EaseOut).x(0.6 * m_scene.width());

    auto* strip = add<Container>();
    strip->setTouchable(false);
    m_strip = strip;
    // The textures may arrive in any order; n, not the order of arrival, gives each picture its
    // place in the strip.
    for (int n = 1; n <= int(kScreenshots.size()); ++n) {
        loadTexture(screenshotAddress(n, Main::LOCALE), strip, [this, n](Result<Texture> texture) {
            if (texture)
                addScreenshot(n, *texture);
        });
    }
}

void Tutorial::closeStripSpot()
{
    NineSliceImage& spot1 = spot(1);
    tween(&spot1, kSpotSnapTime, Easing::EaseOut).scale(0).rotation(spot1.rotation() + 3 * kTurn);
}

void Tutorial::pointAtMenu()
{
    constexpr double kMoveTime = 2;
    stopMotion();
    if (m_strip)
        m_strip->dispose();

    NineSliceImage& spot2 = spot(2);
    spot2.setScale(spotScale(spot2, 4 * Main::GAP));
    // The menu button is at the stage's corner, above the scene on an upright stage.
    useSpot(spot2, QPointF(0.5 * m_scene.width(), 2.8 * Main::GAP) - position());
    tween(&spot2, kMoveTime, Easing::EaseOutBack).x(2.5 * Main::GAP);
    // The entry without a key fades TUT12 out after 5 seconds and puts nothing in its place, which
    // leaves the caption invisible until showLastCaption.
    showCaptions({{0, "TUT12", 0.25}, {5, nullptr}}, kQuickCaptionFade);
}

// The number of gaps is the size the spot goes to, so the script's 3, 5, 3, 5 make it beat around
// the 4 set by pointAtMenu.
void Tutorial::pulseMenuSpot(double gaps)
{
    NineSliceImage& spot2 = spot(2);
    tween(&spot2, kSpotSnapTime, Easing::EaseOut).scale(spotScale(spot2, gaps * Main::GAP));
}

void Tutorial::closeMenuSpot()
{
    constexpr double kPause = 2;
    tween(&spot(2), kSpotSnapTime, Easing::EaseOut).delay(kPause).scale(0);
}

void Tutorial::showDogWithBone()
{
    constexpr double kGrowTime = 1;
    NineSliceImage& spot3 = spot(3);
    spot3.setScale(0);
    useSpot(spot3, onStage({0.5, 0.7}));
    tween(&spot3, kGrowTime, Easing::EaseOutBack)
        .scale(spotScale(spot3, kBoneSpotHeight * m_scene.height()))
        .rotation(spot3.rotation() + 1.5 * kTurn);
    // The dog rises when the bone has loaded, which may be after the spot has opened. Without the
    // bone it stays away.
    loadTexture("assets/tutorial/bone.png", this, [this](Result<Texture> bone) {
        if (bone)
            raiseDog(*bone);
    });
}

void Tutorial::showLastCaption()
{
    m_caption->setText(loc("TUT13"));
    tween(m_caption, kCaptionFade, Easing::EaseOut)
        .alpha(1)
        .position(captionAt({m_caption->x() - x(), 0.4 * m_scene.height()}));
}

void Tutorial::dropInTurn(std::span<const TutorialDrop> drops, void (Tutorial::*dropOne)(const TutorialDrop&))
{
    // The count lives in the closure as next. There must be at least one drop, since an entry is
    // read before the count is checked, and the list must outlive the calls, since the span only
    // refers to it.
    m_drops = wallClock().repeatCall(this, kDropInterval, [this, drops, dropOne, next = size_t(0)]() mutable {
        (this->*dropOne)(drops[next]);
        if (++next == drops.size())
            m_drops.stop();
    });
}

void Tutorial::drop(const TutorialDrop& symbol)
{
    if (!m_board)
        return;
    // The empty picture joins the board before its texture arrives, so later drops lie above
    // earlier ones whatever order the files load in.
    auto* picture = m_board->add<Image>();
    loadTexture(symbolAddress(symbol.name, Main::APP_SCALE), picture,
                [this, picture, &symbol](Result<Texture> texture) {
                    if (!texture)
                        return picture->dispose();
                    picture->setTexture(*texture);
                    picture->setSize(texture->size());
                    picture->centerPivot();
                    picture->setScale(kDropStartScale);
                    picture->setPosition(onStage({0.5, kDropStartY}));
                    tween(picture, kDropTime, Easing::EaseOutBounce)
                        .position(onStage(symbol.place))
                        .rotation(symbol.rotation)
                        .scale(symbol.scale);
                });
}

void Tutorial::dropAffirmation(const TutorialDrop& affirmation)
{
    if (!m_board)
        return;
    const QSizeF box(kAffirmationBox.width() * m_scene.width(), kAffirmationBox.height() * m_scene.height());
    TextField* text = m_board->addChild(newTutorialText(box, loc(affirmation.name), "iceage"));
    text->setPosition(onStage({0.5, kDropStartY}));
    tween(text, kDropTime, Easing::EaseOutBounce)
        .position(onStage(affirmation.place))
        .rotation(affirmation.rotation);
}

void Tutorial::addScreenshot(int n, const Texture& texture)
{
    const double box = kScreenshotBox * m_scene.height();
    // The tighter side decides: on a stage 768 high the box is 537.6, so a texture of 2048 by 1536
    // gets min(0.2625, 0.35) and shows at 537.6 by 403.2.
    const double scale = std::min(box / texture.width(), box / texture.height());
    auto* picture = m_strip->add<Image>(texture);
    picture->setSize(QSizeF(texture.size()) * scale);
    picture->centerPivot();
    picture->setPosition({screenshotX(n, m_scene, Main::GAP), kScreenshotY * m_scene.height()});
    if (m_strip->numChildren() == int(kScreenshots.size()))
        bakeStrip(n);
}

void Tutorial::bakeStrip(int lastLoaded)
{
    std::unique_ptr<Image> picture = flatten(*m_strip);
    m_strip->disposeChildren();
    m_strip->addChild(std::move(picture));
    // The number of the picture that arrived last sets the time: 4 gives 8 * 6 = 48 seconds for
    // two strip widths. Even the 24 seconds of number 1 outlast the 15.3 from driftSpot to
    // pointAtMenu, so the strip is still moving when it is disposed.
    tween(m_strip, kSecondsPerStripPicture * (lastLoaded + 2)).x(-2 * m_strip->width());
}

void Tutorial::raiseDog(const Texture& bone)
{
    constexpr double kRiseTime = 0.3;
    Image* dog = person(Person::Dog);
    if (!dog || !dog->texture())
        return;
    const double scale = m_scene.height() / (kDogPictureShare * dog->texture().height()) / Main::APP_SCALE;
    Image* picture = addChild(dogWithBone(*dog, bone, scale));
    picture->centerPivot();
    picture->setPosition({0.5 * m_scene.width(), m_scene.height()});
    // The pivot is the middle, so a picture 400 high on a stage of 800 comes to rest with its
    // middle at 700 and its upper 300 in view.
    tween(picture, kRiseTime, Easing::EaseOutBack).y(m_scene.height() - kDogShown * picture->height());
}

// Shows the captions in turn by calling itself with the rest. An entry waits for its hold, fades
// the old text out, swaps the text while it is invisible and fades it in; the next hold begins
// after that.
void Tutorial::showCaptions(std::vector<Caption> captions, double fade)
{
    if (captions.empty() || !m_caption)
        return;
    const Caption next = captions.front();
    captions.erase(captions.begin());
    tween(m_caption, fade, Easing::EaseOut)
        .delay(next.hold)
        .alpha(0)
        .then([this, next, captions = std::move(captions), fade]() mutable {
            // An entry without a key ends the chain, whatever follows it.
            if (!next.key)
                return;
            m_caption->setText(loc(next.key));
            Tween fadeIn = tween(m_caption, fade, Easing::EaseOut).alpha(1);
            if (next.y)
                fadeIn.position(captionAt({m_caption->x() - x(), *next.y * m_scene.height()}));
            fadeIn.then([this, captions = std::move(captions), fade]() mutable {
                showCaptions(std::move(captions), fade);
            });
        });
}

}  // namespace pictureboard
