/*
 * Checks the interface's texts, textures, fonts, tutorial pictures and music against each other
 * and against the names that the application's code uses. Helpers turn the files into plain maps:
 * texts by key, and texture sizes by name. Another helper searches the sources with a pattern, so
 * a name quoted in code but absent from the content fails here rather than on the screen. Since an
 * empty map or set would satisfy most loops, several tests first make sure that there is something
 * to compare.
 */
#include "content/ApplicationFiles.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "platform/Storage.h"
#include "platform/audio/Sound.h"
#include "tutorial/TutorialCast.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRawFont>
#include <QRegularExpression>

namespace pictureboard {
namespace {

using Sizes = QMap<QString, QSize>;

constexpr int kLongestAtlasSide = 2048;

QHash<QString, QString> textsOf(const QString& edition)
{
    return Loc::parse(contentOf(QString("locale/localizations.%1.csv").arg(edition)));
}

// A name that occurs twice keeps the size of its later region.
Sizes regionsOf(const QString& atlasPath)
{
    Sizes regions;
    for (const Attributes& region : elementsOf(atlasPath, "SubTexture"))
        regions.insert(region["name"], {region["width"].toInt(), region["height"].toInt()});
    return regions;
}

/// The textures of a folder: its pictures and the regions of its atlases.
Sizes texturesIn(const QString& folder)
{
    Sizes textures;
    for (const QFileInfo& file : QDir(applicationFolder() + '/' + folder).entryInfoList({"*.png"})) {
        // The reader takes the size from the file without decoding the whole picture.
        const QSize size = QImageReader(file.filePath()).size();
        EXPECT_LE(std::max(size.width(), size.height()), kLongestAtlasSide) << qPrintable(file.filePath());
        const QString atlas = file.dir().filePath(file.baseName() + ".xml");
        // The description beside a particle's picture names no regions.
        const Sizes regions = QFile::exists(atlas) ? regionsOf(atlas) : Sizes();
        // An atlas counts by its regions and not by its own name; a picture without regions counts
        // as one texture under its base name.
        textures.insert(regions.isEmpty() ? Sizes{{file.baseName(), size}} : regions);
    }
    return textures;
}

/// What the first group of `pattern` captures, all over the application's code.
QSet<QString> quotedInSources(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    const QRegularExpression comment(R"((?<=\s)//.*)");
    QSet<QString> names;
    QDirIterator files(PICTUREBOARD_SOURCE_FOLDER, {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    // Without files the result would be empty, and a test that loops over it would pass unchecked.
    EXPECT_TRUE(files.hasNext());
    while (files.hasNext()) {
        const QString source = QString(contentOf(files.next())).remove(comment);
        for (const QRegularExpressionMatch& match : expression.globalMatch(source))
            names << match.captured(1);
    }
    return names;
}

TEST(InterfaceContent, BothEditionsHaveATextForEveryKey)
{
    // Keys are found in calls, and in tables by their look: capitals and underscores after a known start.
    QSet<QString> keys =
        quotedInSources(R"re(\bloc(?:Lines)?\("(\w+)"\))re") +
        quotedInSources(R"re("(M\d\d?|TUT\d+|(?:ADV|ALERT|CLOUD|EMAIL|TOO|WHEEL)_[A-Z_]+)")re");
    // The keys of both editions are pooled, so a key that just one of them has is missed in the
    // other. Those starting with '#' are left out.
    for (const QString& edition : Main::EDITIONS) {
        for (const QString& key : textsOf(edition).keys()) {
            if (!key.startsWith('#'))
                keys << key;
        }
    }
    ASSERT_TRUE(keys.contains("PREP_GRAPH"));

    for (const QString& edition : Main::EDITIONS) {
        const auto texts = textsOf(edition);
        for (const QString& key : keys) {
            SCOPED_TRACE(qPrintable(edition + ' ' + key));
            // Looking up a missing key in the constant hash gives an empty text, so this covers
            // absent keys as well as blank ones.
            EXPECT_FALSE(texts[key].isEmpty());
            EXPECT_FALSE(texts[key].contains('\n')) << "a record lacks its carriage return";
        }
    }
}

TEST(InterfaceContent, EveryTextureThatTheSourcesNameExists)
{
    // Icons are looked up at scale one only; the next test holds scale two to the same names.
    Sizes textures = texturesIn("assets/icons/1x");
    textures.insert(texturesIn("assets/particles"));
    textures.insert(regionsOf("assets/theme/skins.xml"));

    const QSet<QString> names =
        quotedInSources(R"re(\btexture\("([\w -]+)"\))re") +
        quotedInSources(R"re("((?:btn|notif|pat)_[a-z0-9_]+|(?:tex|pt)_\d+|[a-z-]+-(?:skin|icon))")re");
    for (const QString& name : names)
        EXPECT_TRUE(textures.contains(name)) << qPrintable(name);
}

TEST(InterfaceContent, ScaleTwoHoldsTheSameTexturesTwiceAsLarge)
{
    const std::pair<Sizes, Sizes> sets[] = {
        {texturesIn("assets/icons/1x"), texturesIn("assets/icons/2x")},
        {regionsOf("assets/theme/skins.xml"), regionsOf("assets/theme/skins@2x.xml")},
    };
    for (const auto& [small, large] : sets) {
        ASSERT_FALSE(small.isEmpty());
        // Equal key lists catch a texture missing on either side. The sizes follow: 44 by 44 at
        // scale one must be 88 by 88 at scale two.
        EXPECT_EQ(small.keys(), large.keys());
        for (const auto& [name, size] : small.asKeyValueRange())
            EXPECT_EQ(large[name], size * 2) << qPrintable(name);
    }
}

TEST(InterfaceContent, EveryFontWritesBothLanguages)
{
    const auto fonts = elementsOf("assets/fonts/fonts.xml", "font");
    ASSERT_FALSE(fonts.empty());
    for (const Attributes& font : fonts) {
        for (const char* face : {"regular", "bold", "italic", "boldItalic"}) {
            // A face that the description does not mention is written with the regular file, which
            // then has to pass in its place.
            const QString file = font.value(face, font["regular"]);
            const QRawFont glyphs(contentOf("assets/fonts/" + file), 16);
            // Glyph 0 is the one a font shows for a character it lacks. The sample has ten
            // characters, and a font that fails to load gives no indexes, so the size check
            // catches that.
            EXPECT_THAT(glyphs.glyphIndexesForString("AzАяЁё0!’—"),
                        testing::AllOf(testing::SizeIs(10), testing::Each(testing::Ne(0U))))
                << qPrintable(file);
        }
    }
}

TEST(InterfaceContent, EachEditionsTutorialShowsItsOwnScreens)
{
    // Screenshots are numbered from 1, not from 0.
    for (int n = 1; n <= int(kScreenshots.size()); ++n) {
        const QByteArray english = contentOf(screenshotAddress(n, "en"));
        const QByteArray russian = contentOf(screenshotAddress(n, "ru"));
        EXPECT_FALSE(english.isEmpty()) << n;
        EXPECT_NE(english, russian) << n;
    }
}

TEST(InterfaceContent, TheMusicIsOneMinuteThatLoopsWithoutAClick)
{
    constexpr std::size_t kFramesInAMinute = 60 * 44100;
    constexpr float kInaudibleStep = 0.01F;

    const std::vector<AudioFrame> music = Sound(contentOf("assets/sound/music.mp3")).decode();
    // At 44100 frames a second a minute is 2646000 frames. This has to stop the test on failure,
    // because back() and front() need a filled vector.
    ASSERT_EQ(music.size(), kFramesInAMinute);
    // On looping, the first frame follows the last one; a larger jump between the two would be
    // heard as a click.
    EXPECT_NEAR(music.back().left, music.front().left, kInaudibleStep);
    EXPECT_NEAR(music.back().right, music.front().right, kInaudibleStep);
}

}  // namespace
}  // namespace pictureboard
