/*
 * Releases services in reverse order of building and stops circular builds with an error.
 */
#include "core/providers/provider_container.h"

namespace tiko {

ProviderContainer::~ProviderContainer()
{
    // The maps share ownership with m_order, so they are emptied first; otherwise pop_back() would
    // not release the services.
    m_values.clear();
    m_families.clear();
    while (!m_order.empty())
        m_order.pop_back();
}

void ProviderContainer::keep(const void* id, std::shared_ptr<void> value)
{
    m_values.emplace(id, value);
    m_order.push_back(std::move(value));
}

ProviderContainer::BuildGuard::BuildGuard(ProviderContainer& c, const void* id, const char* name)
    : m_container(c), m_id(id)
{
    // For a family the id covers all its keys, so building one key cannot build another on the
    // way.
    if (!c.m_building.insert(id).second)
        throw ArgumentError(QStringLiteral("Provider %1 depends on itself").arg(QString::fromLatin1(name)));
}

ProviderContainer::BuildGuard::~BuildGuard()
{
    m_container.m_building.erase(m_id);
}

} // namespace tiko
