#pragma once

#include "models/errors.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tiko {

class ProviderContainer;

// A shared service: built on first read, kept for the life of the container.
template <class T>
struct Provider {
    const char* name;
    std::function<std::shared_ptr<T>(ProviderContainer&)> build;
};

// A keyed cache of services: one entry per key, each kept for good.
template <class Key, class T>
struct FamilyProvider {
    const char* name;
    std::function<std::shared_ptr<T>(ProviderContainer&, const Key&)> build;
};

// Owns every shared service of the program. Services are built lazily, in
// whatever order they are first read, and destroyed in reverse order of
// building when the container goes, so a service outlives those built on it.
class ProviderContainer {
public:
    ProviderContainer() = default;
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    template <class T>
    T& read(const Provider<T>& provider)
    {
        const void* id = &provider;
        if (auto it = m_values.find(id); it != m_values.end())
            return *static_cast<T*>(it->second.get());
        BuildGuard guard(*this, id, provider.name);
        std::shared_ptr<T> value;
        if (auto o = m_builders.find(id); o != m_builders.end())
            value = std::static_pointer_cast<T>(o->second(*this));
        else
            value = provider.build(*this);
        T& ref = *value;
        keep(id, std::move(value));
        return ref;
    }

    template <class Key, class T>
    T& read(const FamilyProvider<Key, T>& family, const Key& key)
    {
        auto& entries = familyEntries(family);
        if (auto it = entries.find(key); it != entries.end())
            return *it->second;
        BuildGuard guard(*this, &family, family.name);
        std::shared_ptr<T> value = family.build(*this, key);
        T& ref = *value;
        entries.emplace(key, value);
        m_order.push_back(std::move(value));
        return ref;
    }

    template <class T>
    bool isBuilt(const Provider<T>& provider) const
    {
        return m_values.count(&provider) != 0;
    }

    // Binds a provider to a value made elsewhere (start-up's store, a test's
    // fake). Must come before the first read.
    template <class T>
    void overrideWithValue(const Provider<T>& provider, std::shared_ptr<T> value)
    {
        m_builders[&provider] = [value](ProviderContainer&) { return std::static_pointer_cast<void>(value); };
    }

    // Replaces how a provider is built; `build(container)` returns a
    // shared_ptr to T or to a type derived from it.
    template <class T, class Build>
    void overrideWith(const Provider<T>& provider, Build build)
    {
        m_builders[&provider] = [build = std::move(build)](ProviderContainer& c) {
            std::shared_ptr<T> value = build(c);
            return std::static_pointer_cast<void>(value);
        };
    }

    // Drops one entry of a family so that the next read builds it again
    // (a retry after an error). The old value lives until the container goes.
    template <class Key, class T>
    void invalidate(const FamilyProvider<Key, T>& family, const Key& key)
    {
        familyEntries(family).erase(key);
    }

private:
    template <class Key, class T>
    std::map<Key, std::shared_ptr<T>>& familyEntries(const FamilyProvider<Key, T>& family)
    {
        using Entries = std::map<Key, std::shared_ptr<T>>;
        auto it = m_families.find(&family);
        if (it == m_families.end())
            it = m_families.emplace(&family, std::make_shared<Entries>()).first;
        return *static_cast<Entries*>(it->second.get());
    }

    void keep(const void* id, std::shared_ptr<void> value);

    // Catches a provider that, directly or not, reads itself while building.
    class BuildGuard {
    public:
        BuildGuard(ProviderContainer& c, const void* id, const char* name);
        ~BuildGuard();

    private:
        ProviderContainer& m_container;
        const void* m_id;
    };

    std::unordered_map<const void*, std::shared_ptr<void>> m_values;
    std::unordered_map<const void*, std::function<std::shared_ptr<void>(ProviderContainer&)>> m_builders;
    std::unordered_map<const void*, std::shared_ptr<void>> m_families;
    std::unordered_set<const void*> m_building;
    std::vector<std::shared_ptr<void>> m_order;
};

} // namespace tiko
