#include "core/Drawings.h"
#include "core/Pictures.h"
#include "steps/Steps.h"

#include <QFile>

namespace pictureboard::content {

namespace {

constexpr QSize kBackgroundSize(2560, 1600);
/// The board stretches its background over the stage: an upright stage shows it in this shape.
constexpr QSize kUprightBackgroundSize(1600, 2560);

/// A picture that screens show larger at scale 2 has a copy for each scale, as large as it shows there, and
/// one that the dialogs of the largest upright stages show larger still, in a folder `4x`.
struct ScaledSizes {
    QSize one;
    QSize two;
    QSize four = two;

    QSize at(int scale) const { return scale == 1 ? one : scale == 2 ? two : four; }
};

/// The scales of the background dialog's tiles.
constexpr std::array kTileScales{1, 2, 4};
/// In the proportions of the dialog's tiles.
constexpr ScaledSizes kThumbnailSizes{{640, 480}, {800, 600}, {1600, 1200}};
/// The template browser's; the renderings of the templates are made for scale 2.
constexpr ScaledSizes kPreviewSizes{{512, 384}, {1024, 768}};
/// The background dialog's tiles of the tiled backgrounds, which show one piece each.
constexpr ScaledSizes kPieceSizes{{300, 300}, {600, 600}, {1200, 1200}};

/// The pictures of the backgrounds, by the value that a board stores.
using Backgrounds = QHash<QString, Picture>;

/// The background, the same stretched into the upright shape from all the wallpaper's pixels, and its
/// thumbnails, once for each edition.
QByteArrayList backgroundFiles(const QImage& wallpaper, const QString& name)
{
    const QImage background = covering(wallpaper, kBackgroundSize);
    const QImage whole = covering(wallpaper, kBackgroundSize.scaled(wallpaper.size(), Qt::KeepAspectRatio));
    const QImage upright =
        whole.scaled(kUprightBackgroundSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArrayList set{encoded(background, name), encoded(upright, name)};
    for (const int scale : kTileScales)
        set << encoded(covering(background, kThumbnailSizes.at(scale)), name);
    QByteArrayList files;
    for (qsizetype i = 0; i < kEditions.size(); ++i)
        files << set;
    return files;
}

void planWallpapers(Plan& plan, Backgrounds& backgrounds)
{
    for (const Row& row : readTable("backgrounds.table")) {
        const QString name = row["number"] + ".jpg";
        backgrounds[name] = loadPicture(
            QString("/usr/share/wallpapers/%1/contents/images/%2").arg(row["wallpaper"], row["file"]));
        QStringList paths;
        for (const QString& edition : kEditions) {
            paths << edition + "/bg/" + name << edition + "/bg/upright/" + name;
            for (const int scale : kTileScales)
                paths << atScale(edition + "/bg/t/" + name, scale);
        }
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
        for (const int scale : kScales)
            plan.addPicture(atScale("assets/patterns/" + name + ".jpg", scale), tile.picture(scale));
        for (const int scale : kTileScales)
            plan.addPicture(atScale("assets/patterns/t/" + name + ".jpg", scale),
                            tile.picture(kPieceSizes.at(scale)));
        // The previews, which scale 2 shows at twice the size of a piece.
        backgrounds[name] = tile.picture(2);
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
            if (QFile::exists(rendering)) {
                plan.addPicture(path, loadPicture(rendering).then(covering, kPreviewSizes.one));
                plan.addCopy(atScale(path, 2), rendering);
                continue;
            }
            for (const int scale : kScales) {
                plan.addPicture(atScale(path, scale),
                                backgrounds[row["background"]].then(covering, kPreviewSizes.at(scale)));
            }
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
