#include "widgets/tiko_picture.h"

#include "core/providers/providers.h"
#include "platform/asset_bundle.h"

#include <QDebug>
#include <QImageReader>

#include <algorithm>

namespace tiko {

namespace {

QRectF inkOf(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const double w = image.width(), h = image.height();
    return QRectF(left / w, top / h, (right + 1 - left) / w, (bottom + 1 - top) / h);
}

} // namespace

TikoPicture::TikoPicture(QImage image)
    : m_image(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      m_ink(inkOf(m_image))
{
}

TikoPicture TikoPicture::load(const AssetBundle& assets)
{
    const QString file = assets.filePath(kAssetPath);
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "Mascot picture unavailable: " + kAssetPath + ": " + reader.errorString();
        return TikoPicture();
    }
    return TikoPicture(std::move(image));
}

const Provider<TikoPicture>& tikoPictureProvider()
{
    static const Provider<TikoPicture> provider{"tikoPictureProvider", [](ProviderContainer& c) {
                                                    return std::make_shared<TikoPicture>(
                                                        TikoPicture::load(c.read(assetBundleProvider())));
                                                }};
    return provider;
}

} // namespace tiko
