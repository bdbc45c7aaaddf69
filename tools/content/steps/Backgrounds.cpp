#include "core/Drawings.h"
#include "core/Pictures.h"
#include "steps/Steps.h"

#include <QFile>

namespace pictureboard::content {

namespace {

constexpr QSize kBackgroundSize(2560, 1600);
/// In the proportions of the dialog's tiles, as large as they show at scale 2.
constexpr QSize kThumbnailSize(800, 600);
/// As large as the template browser shows it at scale 2; scale 1 smooths it down.
constexpr QSize kPreviewSize(1024, 768);
/// The background dialog's tiles of the tiled backgrounds, which show one piece each, at scale 2.
constexpr QSize kPieceSize(600, 600);
/// The application repeats a tiled background at half the size of its file at scale 1.
constexpr int kTileScale = 2;

/// The pictures of the backgrounds, by the value that a board stores.
using Backgrounds = QHash<QString, Picture>;

/// The background and its thumbnail, once for each edition.
QByteArrayList backgroundFiles(const QImage& wallpaper, const QString& name)
{
    const QImage background = covering(wallpaper, kBackgroundSize);
    const QByteArrayList pair{encoded(background, name), encoded(covering(background, kThumbnailSize), name)};
    QByteArrayList files;
    for (qsizetype i = 0; i < kEditions.size(); ++i)
        files << pair;
    return files;
}

void planWallpapers(Plan& plan, Backgrounds& backgrounds)
{
    for (const Row& row : readTable("backgrounds.table")) {
        const QString name = row["number"] + ".jpg";
        backgrounds[name] = loadPicture(
            QString("/usr/share/wallpapers/%1/contents/images/%2").arg(row["wallpaper"], row["file"]));
        QStringList paths;
        for (const QString& edition : kEditions)
            paths << edition + "/bg/" + name << edition + "/bg/t/" + name;
        plan.addTogether(paths, backgrounds[name].then(backgroundFiles, name));
    }
}

/// The drawing on its ground, among its eight neighbours, which reach into it wherever it reaches into them.
Svg seamlessTile(const Row& row)
{
    const Svg drawing = drawingOf(row);
    const QSizeF size = drawing.size();
    QString elements =
        QString(R"(<rect width="100%" height="100%" fill="%1"/><defs><g id="tile">%2</g></defs>)")
            .arg(row["ground"], drawing.body());
    for (const int down : {-1, 0, 1}) {
        for (const int across : {-1, 0, 1})
            elements += QString(R"(<use href="#tile" x="%1" y="%2"/>)")
                            .arg(across * size.width())
                            .arg(down * size.height());
    }
    return Svg::compose(size, elements);
}

void planPatterns(Plan& plan, Backgrounds& backgrounds)
{
    for (const Row& row : readTable("patterns/patterns.table")) {
        const QString name = "st_" + row["number"];
        const Svg tile = seamlessTile(row);
        backgrounds[name] = tile.picture(kTileScale);
        plan.addPicture("assets/patterns/" + name + ".jpg", backgrounds[name]);
        plan.addPicture("assets/patterns/t/" + name + ".jpg", tile.picture(kPieceSize));
    }
}

void planTemplatePreviews(Plan& plan, const Backgrounds& backgrounds)
{
    for (const Row& row : readTable("templates/templates.table")) {
        if (!backgrounds.contains(row["background"]))
            row.reject("there is no background " + row["background"]);
        for (const QString& edition : kEditions) {
            const QString path = QString("%1/templates/%2.jpg").arg(edition, row["uid"]);
            const QString rendering = QString("templates/previews/%1/%2.jpg").arg(edition, row["uid"]);
            if (QFile::exists(rendering))
                plan.addCopy(path, rendering);
            else
                plan.addPicture(path, backgrounds[row["background"]].then(covering, kPreviewSize));
        }
    }
}

}  // namespace

void planBackgrounds(Plan& plan)
{
    Backgrounds backgrounds;
    planWallpapers(plan, backgrounds);
    planPatterns(plan, backgrounds);
    planTemplatePreviews(plan, backgrounds);
}

}  // namespace pictureboard::content
