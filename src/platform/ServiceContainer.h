#pragma once
// A small service container: one shared instance per service type, registered at start-up and
// found by its type afterwards. The process has one (Application), which the application object
// fills and the start page, the page base and the dialogs read; tests fill it with test doubles.
//
//   Platform::ServiceContainer::Application().Register<Repositories::IMorvRepository>(repository);
//   auto repository = Platform::ServiceContainer::Application().Resolve<Repositories::IMorvRepository>();
//
// UI thread only.

#include <map>
#include <memory>
#include <typeindex>

namespace Platform {

class ServiceContainer {
public:
    /// Makes `instance` the one instance of `Service` (replacing one registered before).
    template <class Service>
    void Register(std::shared_ptr<Service> instance)
    {
        m_services[std::type_index(typeid(Service))] = std::move(instance);
    }
    /// The instance of `Service`; null when none is registered.
    template <class Service>
    std::shared_ptr<Service> Resolve() const
    {
        const auto found = m_services.find(std::type_index(typeid(Service)));
        return found == m_services.end() ? nullptr : std::static_pointer_cast<Service>(found->second);
    }
    void Clear() { m_services.clear(); }

    /// The container of the process.
    static ServiceContainer& Application();

private:
    std::map<std::type_index, std::shared_ptr<void>> m_services;
};

} // namespace Platform
