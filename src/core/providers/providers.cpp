#include "core/providers/providers.h"

namespace tiko {

const Provider<KeyValueStore>& storeProvider()
{
    static const Provider<KeyValueStore> provider{
        "storeProvider", [](ProviderContainer&) -> std::shared_ptr<KeyValueStore> {
            throw UnimplementedError(QStringLiteral("storeProvider"));
        }};
    return provider;
}

const Provider<Scheduler>& schedulerProvider()
{
    static const Provider<Scheduler> provider{
        "schedulerProvider", [](ProviderContainer&) { return std::make_shared<QtScheduler>(); }};
    return provider;
}

const Provider<MethodChannelRegistry>& methodChannelsProvider()
{
    static const Provider<MethodChannelRegistry> provider{
        "methodChannelsProvider", [](ProviderContainer&) { return std::make_shared<MethodChannelRegistry>(); }};
    return provider;
}

const Provider<AssetBundle>& assetBundleProvider()
{
    static const Provider<AssetBundle> provider{
        "assetBundleProvider", [](ProviderContainer&) { return std::make_shared<AssetBundle>(); }};
    return provider;
}

const Provider<ContentRepository>& contentRepositoryProvider()
{
    static const Provider<ContentRepository> provider{
        "contentRepositoryProvider", [](ProviderContainer& c) {
            AssetBundle& assets = c.read(assetBundleProvider());
            return std::make_shared<ContentRepository>(
                [&assets](const QString& path) { return assets.loadString(path); });
        }};
    return provider;
}

const FamilyProvider<GradeSubject, AsyncValue<SubjectContent>>& subjectContentProvider()
{
    static const FamilyProvider<GradeSubject, AsyncValue<SubjectContent>> provider{
        "subjectContentProvider", [](ProviderContainer& c, const GradeSubject& key) {
            ContentRepository& repository = c.read(contentRepositoryProvider());
            return std::make_shared<AsyncValue<SubjectContent>>(repository.load(key.first, key.second));
        }};
    return provider;
}

} // namespace tiko
