#include "tutorial/TutorialCast.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

TEST(TutorialCast, PersonsStandOnTheirFootLineAtTheirShareOfTheStagesHeight)
{
    const struct {
        Person person;
        QSizeF stage;
        QRectF expected;
    } cases[] = {
        {Person::Girl, {1280, 800}, {640 - 140, 487.2 - 280, 280, 560}},
        {Person::Dog, {1280, 800}, {1024 - 200, 572 - 200, 400, 400}},
        {Person::Man, {800, 480}, {160 - 84, 292.32 - 168, 168, 336}},
    };
    for (const auto& [person, stage, expected] : cases) {
        const TutorialPerson& row = kPersons[static_cast<size_t>(person)];
        const QSizeF picture = person == Person::Dog ? QSizeF(800, 800) : QSizeF(400, 800);
        const QRectF rect = personRect(row, picture, stage);
        EXPECT_NEAR(rect.x(), expected.x(), 1e-9) << row.name;
        EXPECT_NEAR(rect.y(), expected.y(), 1e-9) << row.name;
        EXPECT_EQ(rect.size(), expected.size()) << row.name;
    }
    EXPECT_EQ(personRect(kPersons[0], {}, {1280, 800}).width(), 0) << "a picture that has not arrived";
}

TEST(TutorialCast, TheScreenshotsLieOneBoxApartWithASingleGapAfterTheFirst)
{
    const QSizeF stage(1280, 800);
    EXPECT_EQ(screenshotX(1, stage, 25.6), 1024);
    EXPECT_EQ(screenshotX(2, stage, 25.6), 1024 + 560 + 25.6);
    EXPECT_EQ(screenshotX(3, stage, 25.6), 1024 + 1120 + 25.6);
    EXPECT_EQ(spotAround({280.4, 560}, 25.6), QSizeF(332, 611));
    EXPECT_EQ(symbolAddress("08_04", 2), "assets/symbols/2x/08/08_04.png");
    EXPECT_EQ(screenshotAddress(3, "ru"), "ru/tutorial/scr3.png");
}

TEST(TutorialCast, ACaptionStandsInTheSpotAboveAPersonWhereItClearsThePictureAndElseAboveTheSpot)
{
    // A spot 500 high, lines 40 high and a gap of 20.
    const QRectF spot(100, 100, 300, 500);
    const struct {
        double drawnTop;
        double y;
    } cases[] = {
        {200, 150},  // Room above the head: 0.4 of the spot's height above its middle.
        {180, 150},  // The lines end half a gap above what is drawn.
        {179, 70},   // Else they end half a gap above the spot.
        {120, 70},
    };
    for (const auto& [drawnTop, y] : cases)
        EXPECT_EQ(captionAbove(spot, drawnTop, 40, 20), QPointF(250, y)) << drawnTop;
}

}  // namespace
}  // namespace pictureboard
