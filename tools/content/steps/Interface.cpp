#include "core/Drawings.h"
#include "core/Lettering.h"
#include "core/Pictures.h"
#include "core/Sources.h"
#include "core/Svg.h"
#include "steps/Steps.h"

#include <QFileInfo>

namespace pictureboard::content {

namespace {

/// The information screen's pictures at scale 1: half their renderings.
constexpr QSize kInformationSize(1024, 768);
/// The splash is stretched over the stage: the largest upright stages show it in this shape.
constexpr QSize kUprightSplashSize(1600, 2560);

}  // namespace

void planTexts(Plan& plan)
{
    for (const QString& edition : kEditions) {
        const QString path = QString("locale/localizations.%1.csv").arg(edition);
        plan.addCopy(path, path);
    }
}

void planIcons(Plan& plan)
{
    for (const int scale : kScales) {
        for (const QString& table : listFiles("icons", "*.table"))
            plan.addAtlas(iconFolder(scale) + stemOf(table), readDrawings(table, scale));

        // The crop screen repeats these two, which a region of an atlas cannot do.
        plan.addPicture(iconFolder(scale) + "checker_png.png", Svg::load("icons/checker.svg").picture(scale));
        plan.addPicture(iconFolder(scale) + "stroke_png.png", Svg::load("icons/outline.svg").picture(scale));
    }
}

void planSkins(Plan& plan)
{
    plan.addAtlas("assets/theme/skins", readDrawings("theme/skins.table"));
    plan.addAtlas("assets/theme/skins@2x", readDrawings("theme/skins.table", 2));
}

void planStartScreens(Plan& plan)
{
    const QString title = lettering("Picture Board", "Lobster_400Regular.ttf", {640, 570}, 104, 600);
    const Svg splash = Svg::load("start/splash.svg").replaced("{title}", title);
    // The start reads these on its own thread, so each scale has a file of its own size.
    for (const int scale : kScales) {
        plan.addPicture(atScale("assets/start/splash.jpg", scale), splash.picture(scale));
        plan.addAtlas(atScale("assets/start/atlas", scale), readDrawings("start/tips.table", scale));
    }
    // Stretched over the stage like the others, for the largest upright ones.
    plan.addPicture("assets/start/upright/splash.jpg", splash.picture(kUprightSplashSize));
}

void planSinglePictures(Plan& plan)
{
    // Renderings of the application itself, which the information screen shows, made for scale 2.
    for (const QString& edition : kEditions) {
        for (const QString& source : listFiles("information/" + edition, "*.jpg")) {
            const QString path = edition + "/info/" + QFileInfo(source).fileName();
            plan.addPicture(path, loadPicture(source).then(covering, kInformationSize));
            plan.addCopy(atScale(path, 2), source);
        }
    }
    for (const Sprite& sprite : readDrawings("pictures.table")) {
        QSet<QString> paths;
        for (const QString& edition : kEditions)
            paths << QString(sprite.name).replace("{edition}", edition);
        for (const QString& path : paths)
            plan.addPicture(path, sprite.picture);
    }
    // Renderings of the application itself, which the tutorial shows.
    for (const QString& edition : kEditions) {
        for (const QString name : {"scr1.jpg", "scr2.jpg", "scr3.png"})
            plan.addCopy(edition + "/tutorial/" + name, "tutorial/screens/" + edition + '/' + name);
    }
}

void planParticles(Plan& plan)
{
    plan.addCopy("assets/particles/fireworks.xml", "particles/fireworks.xml");
}

}  // namespace pictureboard::content
