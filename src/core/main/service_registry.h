#pragma once

#include <QObject>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Base of every long-lived service. The registry runs onInit exactly once, when the
// service is registered; services whose start-up is asynchronous spawn it from there.
class Service : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void onInit() { }
};

class ServiceNotRegistered : public std::logic_error
{
public:
    explicit ServiceNotRegistered(const char *typeName);
};

// The process-wide table from a service's type to its single instance. One registry is
// "current" at a time: the program installs one for its whole run, and each test
// installs a fresh one with Scope so that services never leak between tests.
class ServiceRegistry
{
public:
    ServiceRegistry() = default;
    ~ServiceRegistry();
    ServiceRegistry(const ServiceRegistry &) = delete;
    ServiceRegistry &operator=(const ServiceRegistry &) = delete;

    // Stores the instance under its type and runs its onInit. A type that is already
    // registered keeps its first instance; the new one is discarded.
    template<class T>
    T &add(std::unique_ptr<T> instance)
    {
        static_assert(std::is_base_of_v<Service, T>);
        return static_cast<T &>(addService(T::staticMetaObject.className(), std::move(instance)));
    }

    template<class T>
    T &get() const
    {
        return static_cast<T &>(getService(T::staticMetaObject.className()));
    }

    template<class T>
    bool contains() const
    {
        return m_services.count(T::staticMetaObject.className()) != 0;
    }

    // Type names in the order they were registered.
    std::vector<std::string> typeNames() const { return m_order; }

    static ServiceRegistry &current();

    // Shorthand for current().get<T>(): how every part of the program reaches a service.
    template<class T>
    static T &find()
    {
        return current().get<T>();
    }

    // Installs a registry as the current one for the lifetime of the scope.
    class Scope
    {
    public:
        explicit Scope(ServiceRegistry &registry);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ServiceRegistry *m_previous;
    };

private:
    Service &addService(const char *typeName, std::unique_ptr<Service> instance);
    Service &getService(const char *typeName) const;

    struct Entry
    {
        std::unique_ptr<Service> instance;
    };
    std::map<std::string, Entry> m_services;
    std::vector<std::string> m_order;
};
