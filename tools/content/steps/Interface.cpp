#include "core/Drawings.h"
#include "core/Lettering.h"
#include "core/Sources.h"
#include "core/Svg.h"
#include "steps/Steps.h"

namespace pictureboard::content {
namespace {

constexpr double kInfoTextShare = 0.9;  ///< The widest that a line of an information picture may be.
constexpr int kInfoScale = 2;  ///< The largest stage shows the pictures at about twice their drawn size.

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
    plan.addPicture("assets/start/splash.jpg",
                    Svg::load("start/splash.svg").replaced("{title}", title).picture());
    plan.addAtlas("assets/start/atlas", readDrawings("start/tips.table"));
}

void planSinglePictures(Plan& plan)
{
    for (const Sprite& sprite : readDrawings("pictures.table")) {
        QSet<QString> paths;
        for (const QString& edition : kEditions)
            paths << QString(sprite.name).replace("{edition}", edition);
        for (const QString& path : paths)
            plan.addPicture(path, sprite.picture);
    }
}

void planInfoPages(Plan& plan)
{
    for (Row row : readTable("info/pages.table")) {
        const QSizeF page = Svg::load(row["art"]).size();
        const auto line = [&](const QString& text, const char* font, double baseline, double size) {
            return lettering(text, font, {page.width() / 2, baseline}, size, kInfoTextShare * page.width());
        };
        for (const QString& edition : kEditions) {
            row.cells["title"] = line(row["title_" + edition], "OpenSans-Bold.ttf", 460, 52);
            row.cells["text"] = line(row["text_" + edition], "OpenSans-Regular.ttf", 530, 32);
            plan.addPicture(QString("%1/info/%2.jpg").arg(edition, row["name"]),
                            drawingOf(row).picture(kInfoScale));
        }
    }
}

void planParticles(Plan& plan)
{
    plan.addCopy("assets/particles/fireworks.xml", "particles/fireworks.xml");
}

}  // namespace pictureboard::content
