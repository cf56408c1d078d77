/*
 * Finds, reads and keeps the mascot's picture for each outfit. load() only notes the bundle's
 * root; the first image() or inkRect() call for an outfit goes through loaded(), which reads the
 * file, measures its visible part and stores both in that outfit's slot. Later calls return
 * references into the slot.
 */
#include "widgets/tiko_picture.h"

#include "core/providers/providers.h"
#include "platform/asset_bundle.h"
#include "widgets/tiko_outfit.h"

#include <QDebug>
#include <QImageReader>

#include <algorithm>

namespace tiko {

namespace {

// The image must have 32-bit ARGB pixels, since rows are read as QRgb. A fully transparent or null
// image gives an empty rectangle.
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
    // `right` and `bottom` are the last visible pixels, hence the + 1: in a width of 100, pixels
    // 10 to 89 give x 0.1 and width 0.8.
    return QRectF(left / w, top / h, (right + 1 - left) / w, (bottom + 1 - top) / h);
}

} // namespace

QString TikoPicture::assetPathFor(int outfit)
{
    outfit = clampOutfit(outfit);
    return outfit == 0 ? QStringLiteral("assets/images/tiko.png")
                       : QStringLiteral("assets/images/tiko_%1.png").arg(outfit);
}

TikoPicture TikoPicture::load(const AssetBundle& assets)
{
    TikoPicture pictures;
    pictures.m_root = assets.root();
    return pictures;
}

const TikoPicture::Loaded& TikoPicture::loaded(int outfit) const
{
    outfit = clampOutfit(outfit);
    // The table's size is fixed, so only the first call changes anything and references returned
    // earlier stay valid.
    m_loaded.resize(tikoOutfits().size());
    std::optional<Loaded>& slot = m_loaded[size_t(outfit)];
    if (slot)
        return *slot;
    // Filled before reading, so a failure is remembered as a null image and is neither retried nor
    // logged again.
    slot.emplace();
    if (m_root.isEmpty())
        return *slot;
    const QString path = assetPathFor(outfit);
    QImageReader reader(AssetBundle(m_root).filePath(path));
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "Mascot picture unavailable: " + path + ": " + reader.errorString();
        return *slot;
    }
    slot->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    slot->ink = inkOf(slot->image);
    return *slot;
}

const QImage& TikoPicture::image(int outfit) const
{
    return loaded(outfit).image;
}

const QRectF& TikoPicture::inkRect(int outfit) const
{
    return loaded(outfit).ink;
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
