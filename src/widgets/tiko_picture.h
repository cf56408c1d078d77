#pragma once

#include "core/providers/provider_container.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace tiko {

class AssetBundle;

// The mascot pictures, one per outfit, shared by the whole program. Each is
// read the first time a mascot wears that outfit and then kept, so a first
// start reads only the picture she wears. An outfit whose picture cannot be
// loaded is drawn as the vector figure in that outfit.
class TikoPicture {
public:
    // The asset path of an outfit's picture: "assets/images/tiko.png" for
    // the first, "assets/images/tiko_N.png" for outfit N.
    static QString assetPathFor(int outfit);

    // No pictures: every mascot uses the vector figure.
    TikoPicture() = default;
    // The pictures of the bundle, each read when first needed; a missing or
    // broken file logs one line then and leaves that outfit without one.
    static TikoPicture load(const AssetBundle& assets);

    // Whether outfit `outfit` (clamped to the table) has a picture.
    bool hasOutfit(int outfit) const { return !image(outfit).isNull(); }
    // The outfit's picture, or a null image.
    const QImage& image(int outfit) const;
    // Where the outfit's picture is not fully transparent, as shares of its
    // width and height (0..1): what must be repainted when she moves.
    const QRectF& inkRect(int outfit) const;

private:
    struct Loaded {
        QImage image;
        QRectF ink;
    };
    const Loaded& loaded(int outfit) const;

    QString m_root; // empty: no pictures at all
    mutable std::vector<std::optional<Loaded>> m_loaded; // by outfit number
};

const Provider<TikoPicture>& tikoPictureProvider();

} // namespace tiko
