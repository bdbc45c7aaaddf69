#pragma once

#include "display/gpu/Texture.h"
#include "display/particles/ParticleSettings.h"
#include "platform/Result.h"

#include <QHash>
#include <QObject>

namespace pictureboard {

/// The textures and particle descriptions that screens ask for by name: each picture under its file name
/// without the extension, each region of an atlas under its own name.
class AssetStore {
public:
    /// Replaces the contents by the files of some folders of the application, decoded on workers. A picture
    /// with an XML file of the same name is an atlas, unless that file describes particles.
    void load(const QStringList& folders, QObject* context, const std::function<void(double ratio)>& progress,
              const Callback<>& done);
    void clear();

    /// Null, with a warning, when there is none.
    Texture texture(const QString& name) const;
    /// The texture of that name that shows at `shown` without being enlarged: the loaded one where that is
    /// large enough, else the one of the sharper set, whose file is read on this thread when one of its
    /// textures is first asked for. Drawn in a box of that size, the two look alike.
    Texture texture(const QString& name, QSizeF shown) const;
    /// Whether it is the texture of that name, of the loaded set or the sharper one.
    bool isNamed(const Texture& texture, const QString& name) const;
    /// Where the files of a loaded folder are drawn larger, for stages that show them larger.
    void setSharperFolder(const QString& folder, const QString& sharperFolder);
    bool hasTexture(const QString& name) const { return m_textures.contains(name); }
    /// In natural order: "tex_2" before "tex_10".
    QStringList textureNames(const QString& prefix) const;
    ParticleSettings particles(const QString& name) const { return m_particles.value(name); }

private:
    static Result<AssetStore> readAsset(const QString& pictureAddress);

    QHash<QString, Texture> m_textures;
    QHash<QString, QString> m_files;  ///< The address of the file that holds each texture.
    QHash<QString, ParticleSettings> m_particles;
    QHash<QString, QString> m_sharperFolders;
    mutable QHash<QString, Texture> m_sharper;
};

AssetStore& assets();

}  // namespace pictureboard
