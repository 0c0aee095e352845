/*
 * Keeps services in a map keyed by class name, plus a list of names in registration order that
 * drives teardown in reverse. A file-scope pointer names the current registry. Each Scope saves
 * that pointer and restores it, so nested scopes must end in the reverse order of their creation.
 */
#include "service_registry.h"


namespace {
ServiceRegistry *s_current = nullptr;
}

ServiceNotRegistered::ServiceNotRegistered(const char *typeName)
    : std::logic_error(std::string("No service registered for type ") + typeName)
{
}

ServiceRegistry::~ServiceRegistry()
{
    // Later services may use earlier ones while they go, so tear down in reverse order.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        m_services[*it].instance.reset();
}

ServiceRegistry &ServiceRegistry::current()
{
    if (!s_current)
        throw std::logic_error("No service registry is installed");
    return *s_current;
}

Service &ServiceRegistry::addService(const char *typeName, std::unique_ptr<Service> instance)
{
    // try_emplace inserts an empty entry only for a new name. For a duplicate, the existing
    // instance is returned and the passed one is destroyed when this function returns.
    auto [it, inserted] = m_services.try_emplace(typeName);
    if (!inserted)
        return *it->second.instance;
    it->second.instance = std::move(instance);
    m_order.emplace_back(typeName);
    try {
        // The name was appended just before, so pop_back in the catch removes exactly this name
        // before the entry is erased and the exception rethrown.
        it->second.instance->onInit();
    } catch (...) {
        // A service that could not start is not registered.
        m_order.pop_back();
        m_services.erase(it);
        throw;
    }
    return *it->second.instance;
}

Service &ServiceRegistry::getService(const char *typeName) const
{
    const auto it = m_services.find(typeName);
    if (it == m_services.end())
        throw ServiceNotRegistered(typeName);
    return *it->second.instance;
}

ServiceRegistry::Scope::Scope(ServiceRegistry &registry)
    : m_previous(s_current)
{
    s_current = &registry;
}

ServiceRegistry::Scope::~Scope()
{
    s_current = m_previous;
}
