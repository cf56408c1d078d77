#include "widgets/tiko_picture.h"

#include "core/providers/providers.h"
#include "platform/asset_bundle.h"

#include <QDebug>
#include <QImageReader>

namespace tiko {

TikoPicture::TikoPicture(QImage image)
    : m_image(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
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
