/*
 * Loads folders of pictures into hashes that are then read by name. A load lists the picture
 * addresses on the calling thread, has each one read on a worker into a small store of its own,
 * and merges these into the shared store as they arrive. It empties the store first, so a lookup
 * during a load finds just what has arrived so far.
 */
#include "display/assets/AssetStore.h"

#include "display/assets/TextureAtlas.h"
#include "platform/Background.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"

#include <QCollator>
#include <QDir>

namespace pictureboard {
namespace {

Result<QStringList> picturesIn(const QStringList& folders)
{
    QStringList addresses;
    for (const QString& folder : folders) {
        const auto path = localPath(folder);
        const QStringList files =
            path ? QDir(*path).entryList({"*.png", "*.jpg", "*.xml"}, QDir::Files) : QStringList();
        if (files.isEmpty())
            return Failure{folder + " is missing or empty", FailureCause::Missing};
        // A description stands for its picture, so that the loss of that is noticed.
        for (QString file : files)
            addresses << folder + '/' + file.replace(".xml", ".png");
    }
    // hero.png and hero.xml both become hero.png, which is to be read and counted once.
    addresses.removeDuplicates();
    return addresses;
}

}  // namespace

AssetStore& assets()
{
    static AssetStore store;
    return store;
}

void AssetStore::load(const QStringList& folders, QObject* context,
                      const std::function<void(double)>& progress, const Callback<>& done)
{
    clear();
    const auto pictures = picturesIn(folders);
    if (!pictures)
        return deliverLater(context, [done, failure = pictures.failure()] { done(failure); });

    const auto total = static_cast<double>(pictures->size());
    // Shared by the copies of the callback below. Zero also marks a load that has failed, so that
    // late arrivals are dropped and done is not called again.
    const auto left = std::make_shared<qsizetype>(pictures->size());
    const auto arrived = [=, this](Result<AssetStore> asset) {
        if (*left == 0)
            return;
        if (!asset) {
            *left = 0;
            return done(asset.failure());
        }
        m_textures.insert(asset->m_textures);
        m_particles.insert(asset->m_particles);
        // With four pictures the first arrival reports 1 - 3 / 4 = 0.25; total is a double, so the
        // division keeps its fraction.
        progress(1 - --*left / total);
        if (*left == 0)
            done({});
    };
    for (const QString& address : *pictures)
        runInBackground(context, std::bind_front(&AssetStore::readAsset, address), arrived);
}

// Assigns an empty store, which drops the sharper folders set before as well as the pictures.
void AssetStore::clear()
{
    *this = {};
}

Texture AssetStore::texture(const QString& name) const
{
    if (!hasTexture(name))
        qWarning("There is no texture named \"%s\"", qUtf8Printable(name));
    return m_textures.value(name);
}

QStringList AssetStore::textureNames(const QString& prefix) const
{
    QStringList names = m_textures.keys();
    names.removeIf([&](const QString& name) { return !name.startsWith(prefix); });
    QCollator natural(QLocale::English);
    natural.setNumericMode(true);
    std::ranges::sort(names, natural);
    return names;
}

Result<AssetStore> AssetStore::readAsset(const QString& pictureAddress)
{
    // board/tex_2.png gives the stem board/tex_2 and the name tex_2.
    const QString stem = pictureAddress.section('.', 0, -2);
    const QString name = stem.section('/', -1);
    const auto description = readFile(stem + ".xml");
    const auto particles = description ? parseParticleSettings(*description) : std::nullopt;

    AssetStore asset;
    // A description that cannot be read counts as none, and the picture then becomes a plain
    // texture.
    if (description && !particles) {
        const auto atlas = TextureAtlas::read(pictureAddress, stem + ".xml");
        if (!atlas)
            return atlas.failure();
        for (const auto& region : atlas->regions())
            asset.m_textures.insert(region.name, region.texture);
        return asset;
    }

    const auto picture = readImage(pictureAddress);
    if (!picture)
        return picture.failure();
    asset.m_textures.insert(name, Texture(*picture, pictureAddress));
    if (particles)
        asset.m_particles.insert(name, *particles);
    return asset;
}

}  // namespace pictureboard
