#include "main.h"

#include "app.h"
#include "core/providers/providers.h"
#include "core/storage/box_store.h"
#include "core/theme.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>

namespace tiko {

namespace {

void showStoreError(QWidget* window, const QString& error)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vorad Dade Tiko"),
                    QStringLiteral("تعذّر فتح ملف الحفظ.\nThe saved games could not be opened."), QMessageBox::Ok,
                    window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(BoxStore::defaultFolder()), error));
    box.exec();
}

} // namespace

bool appMain(QWidget* window, MethodChannelRegistry* channels, const QStringList& arguments)
{
    Q_UNUSED(arguments);
    // On a desktop the window is always landscape and there are no system bars
    // to hide, so the orientation and immersive-mode steps have nothing to do.

    std::shared_ptr<KeyValueStore> store;
    try {
        store = BoxStore::open();
    } catch (const TikoError& e) {
        qWarning().noquote() << "Store unavailable: " + e.message();
        showStoreError(window, e.message());
        return false;
    }

    auto container = std::make_unique<ProviderContainer>();
    container->overrideWithValue(storeProvider(), store);
    if (channels) // owned by the host, not by the container
        container->overrideWithValue(methodChannelsProvider(),
                                     std::shared_ptr<MethodChannelRegistry>(channels, [](MethodChannelRegistry*) {}));
    loadAppFonts(QDir(container->read(assetBundleProvider()).root()).filePath(QStringLiteral("fonts")));

    auto* root = new VaredWithTikoApp(std::move(container), window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    return true;
}

} // namespace tiko
