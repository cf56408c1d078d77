#pragma once

#include "core/providers/provider_container.h"

#include <QImage>
#include <QRectF>
#include <QString>

namespace tiko {

class AssetBundle;

// The mascot picture, loaded once for the whole program. When it cannot be
// loaded the mascot draws her vector figure instead.
class TikoPicture {
public:
    static inline const QString kAssetPath = QStringLiteral("assets/images/tiko.png");

    // No picture: every mascot uses the vector figure.
    TikoPicture() = default;
    explicit TikoPicture(QImage image);
    // Loads kAssetPath from the bundle; a missing or broken file logs one line
    // and leaves the picture empty.
    static TikoPicture load(const AssetBundle& assets);

    bool isLoaded() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }
    // Where the picture is not fully transparent, as shares of its width and
    // height (0..1): what must be repainted when she moves.
    const QRectF& inkRect() const { return m_ink; }

private:
    QImage m_image;
    QRectF m_ink;
};

const Provider<TikoPicture>& tikoPictureProvider();

} // namespace tiko
