// Walks the whole application through every screen, at every stage size and in both editions, writes a
// screenshot of each as NAME-SIZE-EDITION.png and one with the window turned while the screen is open as
// NAME-turned-WIDTHxHEIGHT-EDITION.png, and fails on a picture shown larger than its file, a control that
// lies partly or wholly outside the window, a text that is cut and a caption of the tutorial that lies over
// its persons. Further arguments pick editions or stage sizes:
//
//     scripts/headless build/walk-screens shots [en|ru|800|1024|1280|1920|2560|800x1280|...]...

#include "app/menus/MainMenu.h"
#include "browsers/catalogue/AffirmationPanel.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/popups/Toast.h"
#include "data/Main.h"
#include "elements/Element.h"
#include "games/sky/Sky.h"
#include "kit/ranges/ProgressBar.h"
#include "kit/text/TextInput.h"
#include "support/app/Scenes.h"
#include "support/app/WebJourney.h"
#include "support/platform/ToolArguments.h"
#include "tutorial/Tutorial.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <iostream>

using namespace pictureboard;

namespace {

/// The first are named by their width alone, as they always were.
constexpr QSize kSizes[] = {{800, 480},  {1024, 768},  {1280, 800}, {1920, 1080}, {2560, 1600},
                            {800, 1280}, {1600, 2560}, {2560, 800}, {640, 400}};
constexpr int kSizesNamedByWidth = 5;
constexpr auto kDescription =
    "Walks the whole application through every screen, at every stage size and in both editions, and writes\n"
    "a screenshot of each into FOLDER as NAME-SIZE-EDITION.png, and one with the window turned while the\n"
    "screen is open as NAME-turned-WIDTHxHEIGHT-EDITION.png. It fails on a picture of the application that\n"
    "shows larger than its file, a control that lies partly or wholly outside the window, a text that is\n"
    "cut, and a caption of the tutorial that lies over its persons. Each PICK keeps one edition (en, ru)\n"
    "or one stage SIZE (800, 1024, 1280, 1920, 2560, 800x1280, 1600x2560, 2560x800, 640x400); without one\n"
    "of a kind, all of that kind are walked.";
constexpr int kSiteSymbols = 20;
constexpr double kAfterHint = 3.5;
constexpr int kWheelNotches = 200;
constexpr int kTutorialCaptions = 13;
constexpr int kCaptionWithScreenshots = 11;  ///< Which shows them under the spot.
constexpr double kLongestCaptionWait = 8;    ///< Seconds from one caption to the next.
constexpr double kSpotMoveTime = 0.5;
constexpr int kOpaqueEnough = 128;

/// The elements of the board show at whatever size and place the user gives them, and the play modes move
/// them: also the copy of one that flies in the sky game, which grows until it has passed.
bool isPartOfBoard(const DisplayObject* object)
{
    if (qobject_cast<const Element*>(object))
        return true;
    const DisplayObject* copies = object->parentContainer();
    const auto* sky = copies ? qobject_cast<const Sky*>(copies->parentContainer()) : nullptr;
    return sky && sky->flyingElement() == object;
}

bool isNamedByWidth(QSize size)
{
    return std::ranges::find(kSizes, size) - std::begin(kSizes) < kSizesNamedByWidth;
}

QString sizeName(QSize size)
{
    return isNamedByWidth(size) ? QString::number(size.width())
                                : QString("%1x%2").arg(size.width()).arg(size.height());
}

/// A landscape photo with something in it to cut out.
QImage samplePhoto()
{
    QImage photo(1200, 800, QImage::Format_RGB32);
    photo.fill(QColor(0x7FB2E5));
    QPainter painter(&photo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4C9A2A));
    painter.drawRect(0, 560, 1200, 240);
    painter.setBrush(QColor(0xFFC83D));
    painter.drawEllipse(QPoint(850, 250), 140, 140);
    return photo;
}

/// The application on one stage, which names each screenshot that it takes.
class Walker : public WebJourney {
public:
    Walker(const Launch& launch, const QDir& folder)
        : WebJourney(kSiteSymbols, launch)
        , m_folder(folder)
    {
        device.photoToPick = home.path() + "/photo.jpg";
        samplePhoto().save(*device.photoToPick);
    }

    /// Takes the screen as it is, and again with the window turned while it is open unless told not to.
    void shot(const QString& name, bool alsoTurned = true)
    {
        settle();
        const QSize size = stage().size();
        const QString file =
            m_folder.filePath(QString("%1-%2-%3.png").arg(name, sizeName(size), Main::LOCALE));
        save(screenshot(), file);
        if (const QStringList shrunk = shrunkTexts(); !shrunk.isEmpty())
            std::cout << qPrintable(file) << " shrinks: " << qPrintable(shrunk.join(" | ")) << '\n'
                      << std::flush;
        if (const QStringList shortened = shortenedTexts(); !shortened.isEmpty())
            std::cout << qPrintable(file) << " shortens: " << qPrintable(shortened.join(" | ")) << '\n'
                      << std::flush;
        for (const QString& picture : enlargedPictures(&currentStage(), isPartOfBoard))
            ADD_FAILURE() << qPrintable(file) << " enlarges " << qPrintable(picture);
        expectWhole(file, QRectF({0, 0}, size), {});
        if (!alsoTurned)
            return;

        resizeWindow(size.transposed());
        const QString turned = m_folder.filePath(QString("%1-turned-%2x%3-%4.png")
                                                     .arg(name)
                                                     .arg(size.height())
                                                     .arg(size.width())
                                                     .arg(Main::LOCALE));
        save(windowShot(), turned);
        // Nothing shows outside the stage's place in the window, which lies within it.
        const StageFit& fit = stageWindow().fit();
        expectWhole(turned, fit.area() & QRectF({0, 0}, size.transposed()), fit.transform());
        resizeWindow(size);
    }

    /// Taps away the hint that a screen shows the first time, after its picture is taken, and waits while
    /// the screen shows what the hint is about.
    void passHint(const QString& name)
    {
        if (auto* hint = topPopUp<Toast>()) {
            shot(name);
            tap(hint);
            advance(kAfterHint);
        }
    }

    /// Goes back until no pop-up is left.
    void leave()
    {
        for (int presses = 0; presses < 4 && topPopUp(); ++presses) {
            back();
            waitForSlide();
        }
    }

    /// Turns the wheel over a list back to its start, and taps one of its first rows.
    void tapRow(const ListBase& list, int index)
    {
        turnWheel(centerOnStage(&list), kWheelNotches);
        advance(1);
        tap(list.rendererAt(index));
    }

    void take(const DisplayObject* choice)
    {
        tap(choice);
        waitForSlide();
    }

    Element* newest() const { return board().sceneElements().back(); }

    /// Moves the middle of an element to a point given in shares of the stage, by a finger where it takes
    /// one.
    void moveTo(const Element* element, double x, double y)
    {
        const QPointF grab = grabPointOnStage(element);
        drag(grab, QPointF(x * Main::STAGE_WIDTH, y * Main::STAGE_HEIGHT) + grab - centerOnStage(element));
    }

private:
    static void save(const QImage& picture, const QString& file)
    {
        if (!picture.save(file))
            std::cerr << "Cannot write " << qPrintable(file) << '\n';
    }

    /// Every control within reach and every text whole, in the window's area.
    static void expectWhole(const QString& file, const QRectF& area, const QTransform& fromStage)
    {
        for (const QString& control : controlsOutside(area, fromStage))
            ADD_FAILURE() << qPrintable(file) << " leaves " << qPrintable(control) << " outside the window";
        for (const QString& text : cutTexts(area, fromStage, &currentStage(), isPartOfBoard))
            ADD_FAILURE() << qPrintable(file) << " cuts " << qPrintable(text);
    }

    QDir m_folder;
};

void walkDrawer(Walker& app)
{
    for (const auto& [menu, name] : {std::pair(Menu::Open, "menu-open"), std::pair(Menu::Add, "menu-add"),
                                     std::pair(Menu::Act, "menu-act")}) {
        app.openMenu(menu);
        app.shot(name);
    }
    app.tap(app.page().menu().drawerButton());
    app.waitForSlide();
}

void walkOpenMenu(Walker& app)
{
    app.pick(MenuCommand::Templates);
    app.shot("templates");
    app.leave();

    app.site->misbehave("/getusersymbols.php", StandInSite::Fault::Silent);
    app.setWaitsForWork(false);
    app.pick(MenuCommand::WebContent);
    app.shot("web-content-waiting");
    app.site->behave();
    app.tapText(loc("SYMBOLS"));
    app.setWaitsForWork(true);
    app.advanceUntil([&] { return !app.entries().items().empty(); });
    app.shot("web-content");
    app.openVote(0);
    app.shot("vote");
    app.leave();

    app.pick(MenuCommand::ClearBoard);
    app.shot("clear-board");
    app.leave();

    app.pick(MenuCommand::Options);
    app.shot("options");
    app.leave();

    app.pick(MenuCommand::Information);
    app.shot("information");
    app.tapText(loc("ADV_WWW"));
    app.shot("information-links");
    app.leave();
}

void addSymbols(Walker& app)
{
    app.pick(MenuCommand::Symbols);
    app.passHint("toast-hint");
    const auto* panel = app.topPopUp<SymbolPanel>();
    app.tapRow(panel->categoryList(), 1);
    app.shot("symbols");
    app.take(panel->symbolList().rowAt(1));
    app.moveTo(app.newest(), 0.2, 0.55);

    for (const auto& [row, x, y] : {std::tuple(2, 0.36, 0.6), std::tuple(3, 0.82, 0.3)}) {
        app.pick(MenuCommand::Symbols);
        app.take(app.topPopUp<SymbolPanel>()->symbolList().rowAt(row));
        app.moveTo(app.newest(), x, y);
    }

    app.pick(MenuCommand::Symbols);
    const auto& categories = app.topPopUp<SymbolPanel>()->categoryList();
    app.turnWheel(centerOnStage(&categories), -kWheelNotches);
    app.advance(1);
    app.tap(categories.rowAt(categories.count() - 1));
    app.shot("badges");
    app.take(app.topPopUp<SymbolPanel>()->symbolList().rowAt(1));
    app.moveTo(app.newest(), 0.72, 0.62);
}

void addTexts(Walker& app)
{
    app.pick(MenuCommand::Affirmations);
    app.passHint("toast-affirmations");
    const auto* panel = app.topPopUp<AffirmationPanel>();
    app.tapRow(panel->categoryList(), 1);
    app.shot("affirmations");
    app.take(panel->textList().rowAt(0));
    app.moveTo(app.newest(), 0.5, 0.88);

    for (const auto& [button, text, font, name, y] :
         {std::tuple("ADD_STRIGHT_TEXT", "I can do it", "font_Times", "editor-straight", 0.72),
          std::tuple("ADD_ARC_TEXT", "This is my best year", "font_lobster", "editor-arc", 0.22)}) {
        app.pick(MenuCommand::OwnAffirmations);
        app.shot("own-affirmations");
        app.take(findText(loc(button)));
        app.tap(find<TextInput>());
        app.type(text);
        app.tapIcon(font);
        app.shot(name);
        app.tapText(loc("SAVE"));
        app.waitForSlide();
        app.moveTo(app.newest(), 0.5, y);
    }
}

void walkOwnPictures(Walker& app)
{
    app.pick(MenuCommand::OwnSymbols);
    app.shot("own-symbols");
    app.setWaitsForWork(false);
    app.tapText(loc("FROM_CR"));
    app.shot("busy");
    app.setWaitsForWork(true);
    app.settle();
    app.shot("crop");
    app.leave();

    app.pick(MenuCommand::Drawing);
    app.shot("drawing");
    for (const auto& [icon, name] :
         {std::pair("btn_draw", "drawing-line"), std::pair("btn_pattern", "drawing-pattern")}) {
        app.tapIcon(icon);
        app.waitForSlide();
        app.shot(name);
        app.back();
        app.waitForSlide();
    }
    app.leave();

    app.pick(MenuCommand::Background);
    app.shot("background");
    app.leave();
}

void walkSelection(Walker& app)
{
    // The newest symbol, which no later element covers everywhere.
    app.board().tools().setTarget(app.board().sceneElements().at(2));
    app.shot("selection");
    app.tapIcon("btn_opt");
    app.waitForSlide();
    app.shot("callout");
    app.tapIcon("btn_effects");
    app.waitForSlide();
    app.tapText(loc("GLOW"));
    app.shot("effects");
    app.tapText(loc("SAVE"));
    app.waitForSlide();
    app.shot("board");
    app.board().tools().setTarget(nullptr);
    app.shot("board-unselected");
    app.openMenu(Menu::Act);
    app.shot("menu-act-composed");
    app.tap(app.page().menu().drawerButton());
    app.waitForSlide();
}

void walkActMenu(Walker& app)
{
    app.openSaveDialog();
    app.shot("save");
    app.fillIn("My best year", "sesame");
    app.tapText(loc("SAVE_TMPL"));
    app.shot("toast-saved");
    app.takeToast();
    app.closeDialog();
    app.leave();

    app.pickSaved(0);
    app.waitForSlide();
    app.shot("password");
    app.type("sesame");
    app.tapText("OK");
    app.waitForSlide();
    app.leave();

    app.pick(MenuCommand::Wheel);
    app.passHint("toast-wheel");
    app.shot("wheel");
    spinWheelToRest(app, 0.3 * Main::STAGE_HEIGHT);
    app.shot("wheel-verdict");
    app.leave();

    app.pick(MenuCommand::Meditation);
    app.passHint("toast-meditation");
    app.advance(2);
    app.shot("meditation");
    app.leave();
    app.advance(1.5);

    app.pick(MenuCommand::SkyGame);
    app.passHint("toast-sky");
    app.advance(3);
    app.shot("sky");
    endSkyGame(app);
    app.shot("sky-result");
    app.leave();
}

void walkOnline(Walker& app)
{
    app.openSearch();
    app.takeToast();
    app.search(app.settings.locale == "ru" ? "звёзды" : "stars");
    app.pickResult(1);
    app.shot("web-search");
    app.leave();

    app.restart();
    app.settle();
    app.shot("daily-symbol");
    app.leave();
}

void walkStart(Walker& app)
{
    app.launch();
    app.shot("splash");
    app.advanceUntil([] { return find<ProgressBar>() != nullptr; });
    app.shot("preloader");
    app.advanceUntil([&] { return find<ProgressBar>() == nullptr; });
}

/// The persons of the tutorial, and the dog with its bone: its pictures other than the spots.
std::vector<const Image*> tutorialPersons()
{
    std::vector<const Image*> persons;
    if (const auto* tutorial = find<Tutorial>()) {
        for (const Image* image : tutorial->childrenOfType<Image>()) {
            if (!qobject_cast<const NineSliceImage*>(image) && image->isVisible() && image->alpha() > 0)
                persons.push_back(image);
        }
    }
    return persons;
}

/// Where the spots of the tutorial lie on the stage.
std::vector<QRectF> tutorialSpots()
{
    std::vector<QRectF> spots;
    if (const auto* tutorial = find<Tutorial>()) {
        for (const NineSliceImage* spot : tutorial->childrenOfType<NineSliceImage>())
            spots.push_back(spot->boundsIn(nullptr));
    }
    return spots;
}

/// Whether a picture draws anything within a rectangle of the stage.
bool drawsWithin(const Image& picture, const QRectF& onStage)
{
    const QImage pixels = picture.texture().image();
    const QTransform toPixels = picture.transformTo(nullptr).inverted() *
                                QTransform::fromScale(pixels.width() / std::max(picture.width(), 1.0),
                                                      pixels.height() / std::max(picture.height(), 1.0));
    const QRect area = toPixels.mapRect(onStage).toAlignedRect() & pixels.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) > kOpaqueEnough)
                return true;
        }
    }
    return false;
}

/// The first start, whose tutorial tells of its persons, the board and its menu in a caption after another,
/// and shows screenshots of the edition under its spot. Each caption lies clear of the persons.
void walkTutorial(Launch launch, const QDir& folder)
{
    launch.firstStart = true;
    Walker app(launch, folder);
    // One field shows every caption in turn.
    QPointer<const TextField> field;
    for (int caption = 1; caption <= kTutorialCaptions; ++caption) {
        const QString text = loc(QString("TUT%1").arg(caption));
        // Shown whole on the stage, and come to rest.
        QPointF last;
        const bool shown = app.advanceUntil(
            [&] {
                if (!field)
                    field = qobject_cast<const TextField*>(findText(text));
                if (!field || field->text() != text || field->alpha() < 1 ||
                    !QRectF({0, 0}, Main::stageSize())
                         .contains(field->transformTo(nullptr).mapRect(inkOf(*field))))
                    return false;
                return std::exchange(last, field->position()) == field->position();
            },
            kLongestCaptionWait);
        if (!shown) {
            ADD_FAILURE() << "The tutorial does not show \"" << qPrintable(text) << '"';
            continue;
        }
        const QRectF ink = field->transformTo(nullptr).mapRect(inkOf(*field));
        for (const Image* person : tutorialPersons()) {
            if (drawsWithin(*person, ink))
                ADD_FAILURE() << "The caption \"" << qPrintable(text) << "\" lies over "
                              << qPrintable(person->texture().origin()) << " at "
                              << qPrintable(sizeName(Main::stageSize())) << ' ' << qPrintable(Main::LOCALE);
        }
        // The spot may still be on its way to what the caption is about, or drift on for a long while.
        std::vector<QRectF> spots;
        app.advanceUntil([&] { return std::exchange(spots, tutorialSpots()) == spots; }, kSpotMoveTime);
        // The window is turned once, while the screenshots pass.
        app.shot(QString("tutorial-%1").arg(caption), caption == kCaptionWithScreenshots);
    }
}

void walk(const Launch& launch, const QDir& folder)
{
    std::cout << launch.size.width() << 'x' << launch.size.height() << ' ' << qPrintable(launch.locale)
              << '\n'
              << std::flush;
    {
        // It ends before the next one starts: there is one stage and one Gpu at a time.
        Walker app(launch, folder);
        walkDrawer(app);
        walkOpenMenu(app);
        addSymbols(app);
        addTexts(app);
        walkOwnPictures(app);
        walkSelection(app);
        walkActMenu(app);
        walkOnline(app);
        walkStart(app);
    }
    walkTutorial(launch, folder);
}

}  // namespace

int main(int argc, char** argv)
{
    const ToolArguments arguments(argc, argv, {"FOLDER [PICK]...", kDescription});
    if (arguments.words().isEmpty())
        arguments.fail("Give the folder for the screenshots.");
    const QStringList& editions = Main::EDITIONS;
    const QStringList picks = arguments.words().mid(1);
    for (const QString& pick : picks) {
        if (!editions.contains(pick) &&
            std::ranges::none_of(kSizes, [&](QSize size) { return sizeName(size) == pick; }))
            arguments.fail(QString("'%1' is neither an edition nor a stage size.").arg(pick));
    }
    const QApplication application(argc, argv);
    const QDir folder(arguments.words().first());
    if (!folder.mkpath(".")) {
        std::cerr << "Cannot make " << qPrintable(folder.path()) << '\n';
        return EXIT_FAILURE;
    }
    const auto picked = [&](const QString& choice, bool ofEditions) {
        return picks.contains(choice) || std::ranges::none_of(picks, [&](const QString& pick) {
                   return editions.contains(pick) == ofEditions;
               });
    };
    for (const QString& edition : editions) {
        for (const QSize size : kSizes) {
            if (picked(edition, true) && picked(sizeName(size), false))
                walk({.size = size, .locale = edition}, folder);
        }
    }
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
