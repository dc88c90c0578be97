#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/mvc/Injectable.h"
#include "platform/mvc/InjectorEvents.h"
#include "platform/mvc/Provider.h"
#include "platform/mvc/Signal.h"
#include "platform/mvc/TypeName.h"

namespace platform::mvc {

// Values that only one injection pass sees, besides the mappings: the view that a
// mediator or a guard is built for.
struct ScopedValue {
    std::type_index type;
    std::shared_ptr<void> value;  // points at the object as `type`
};
using ScopedValues = std::vector<ScopedValue>;

// A shared pointer given where an object is meant goes to the shared-pointer overloads,
// never to the plain-object ones (which would inject into the pointer itself).
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The dependency injector. Types are mapped, optionally under a name, to how their
// instances are made; objects are injected by filling their own fields:
//
//     class Starter : public IService {
//     public:
//         void inject(Injector& in) { in.fill(_screen, _server); }   // called by the injector
//         void postConstruct();                                       // optional, runs after inject
//         void preDestroy();                                          // optional, see destroyInstance
//     private:
//         std::shared_ptr<CurrentScreen> _screen;
//         std::shared_ptr<ServerAPI> _server;
//     };
//
//     in.map<Starter>().asEagerSingleton();
//     in.map<Assets>().toSingleton<AssetsImpl>();
//     in.map<ITaskFactory>("task_factory_web").toType<TaskFactoryWeb>();
//
// Classes that the injector builds must be default-constructible. Instances are shared
// (`std::shared_ptr`); a value given by reference is not owned and must outlive its mapping.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    // Drops every mapping without events; `teardown()` is the orderly end.
    ~Injector() = default;

    template <class T>
    class Mapper;

    // Starts a mapping; it is made by the Mapper's `as...`/`to...` call. In strict mode
    // mapping a type and name that already have a mapping is an error; otherwise the old
    // mapping is removed first, with a warning.
    template <class T>
    [[nodiscard]] Mapper<T> map(std::string name = {}) {
        return Mapper<T>(*this, std::move(name));
    }

    template <class T>
    bool hasMapping(std::string_view name = {}) const {
        return _mappings.count(Key{typeid(T), std::string(name)}) != 0;
    }

    // Removes a mapping (an error when there is none): a singleton's instance is
    // destroyed, a provider's `destroy()` runs, then the mapping-removed event fires.
    template <class T>
    void unmap(std::string_view name = {}) {
        unmapKey(Key{typeid(T), std::string(name)}, typeName<T>());
    }

    // The instance for a mapped type; an error when the type has no mapping.
    template <class T>
    std::shared_ptr<T> getInstance(std::string_view name = {}) {
        if (name.empty() && _scoped)
            for (const ScopedValue& scoped : *_scoped)
                if (scoped.type == typeid(T)) return std::static_pointer_cast<T>(scoped.value);
        return std::static_pointer_cast<T>(resolve(Key{typeid(T), std::string(name)}, typeName<T>()));
    }

    // The mapped instance, or else a new injected instance of the unmapped class.
    template <class T>
    std::shared_ptr<T> getOrCreate() {
        if (hasMapping<T>()) return getInstance<T>();
        return instantiate<T>();
    }

    // A new injected instance of T, whatever is mapped.
    template <class T>
    std::shared_ptr<T> instantiate() {
        return instantiateWith<T>(nullptr);
    }

    // As `instantiate`, with values that only this pass sees (mediators and guards).
    template <class T>
    std::shared_ptr<T> instantiateWith(const ScopedValues* scoped) {
        auto object = std::make_shared<T>();
        pass(*object, object, scoped);
        if constexpr (requires { object->preDestroy(); }) manage(object);
        return object;
    }

    // One injection pass into an existing object: its `inject(Injector&)`, then its
    // `postConstruct()`, then the post-injection event.
    template <class T>
    requires(!IsSharedPtr<std::remove_cv_t<T>>::value) void injectInto(T& object) {
        pass(object, nullptr, nullptr);
    }
    template <class T>
    void injectInto(const std::shared_ptr<T>& object) {
        pass(*object, object, nullptr);
    }

    // Runs the object's `preDestroy()` (when it has one); the injector stops managing it,
    // so a singleton's instance that was destroyed here is not destroyed again at unmap.
    template <class T>
    requires(!IsSharedPtr<std::remove_cv_t<T>>::value) void destroyInstance(T& object) {
        _managed.erase(addressOf(object));
        if constexpr (requires { object.preDestroy(); }) object.preDestroy();
    }
    template <class T>
    void destroyInstance(const std::shared_ptr<T>& object) {
        if (object) destroyInstance(*object);
    }

    // For `inject(Injector&)`: fills each field with the instance mapped for its type.
    template <class... T>
    void fill(std::shared_ptr<T>&... fields) {
        ((fields = getInstance<T>()), ...);
    }
    template <class T>
    void fillNamed(std::string_view name, std::shared_ptr<T>& field) {
        field = getInstance<T>(name);
    }

    // Removes every mapping, the most recent first, each with its events, so that every
    // service mapped under its own class hears its removal once. Then destroys what the
    // injector still manages.
    void teardown();

    void setStrict(bool strict) { _strict = strict; }
    bool strict() const { return _strict; }
    // A framework warning: an error in strict mode, else a line in the log.
    void warn(const std::string& message) const;

    Signal<const InjectionEvent&>& postInjection() { return _postInjection; }
    Signal<const MappingEvent&>& mappingRemoved() { return _mappingRemoved; }

    template <class T>
    class Mapper {
    public:
        // One instance, created, injected and initialised at the first request.
        void asSingleton() { toSingleton<T>(); }
        // One instance, created here and now.
        void asEagerSingleton() {
            toSingleton<T>();
            _in.getInstance<T>(_name);
        }
        // Requests for T get one shared instance of Impl.
        template <class Impl>
        void toSingleton() {
            static_assert(std::is_base_of_v<T, Impl>,
                          "the singleton's class must derive from the mapped type");
            _in.addMapping(Key{typeid(T), _name}, std::make_shared<SingletonProvider<T, Impl>>(),
                           typeName<T>());
        }
        // Every request gets a new instance of Impl.
        template <class Impl>
        void toType() {
            static_assert(std::is_base_of_v<T, Impl>, "the class must derive from the mapped type");
            _in.addMapping(Key{typeid(T), _name}, std::make_shared<TypeProvider<T, Impl>>(), typeName<T>());
        }
        // Requests get this existing object.
        void toValue(std::shared_ptr<T> value) {
            _in.addMapping(Key{typeid(T), _name}, std::make_shared<ValueProvider>(std::move(value)),
                           typeName<T>());
        }
        // As above, for an object the injector does not own; it must outlive the mapping.
        void toValue(T& value) { toValue(std::shared_ptr<T>(std::shared_ptr<T>(), &value)); }
        // Requests are answered by the provider.
        void toProvider(std::shared_ptr<Provider<T>> provider) {
            _in.addMapping(Key{typeid(T), _name}, std::make_shared<CustomProvider<T>>(std::move(provider)),
                           typeName<T>());
        }

    private:
        friend class Injector;
        Mapper(Injector& in, std::string name) : _in(in), _name(std::move(name)) {}
        Injector& _in;
        std::string _name;
    };

private:
    struct Key {
        std::type_index type;
        std::string name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return key.type.hash_code() ^ (std::hash<std::string>()(key.name) * 31);
        }
    };

    // How a mapping answers a request.
    class ProviderBase {
    public:
        virtual ~ProviderBase() = default;
        virtual std::shared_ptr<void> get(Injector& in, const std::string& typeName) = 0;
        virtual void destroy(Injector&) {}
    };

    class ValueProvider final : public ProviderBase {
    public:
        explicit ValueProvider(std::shared_ptr<void> value) : _value(std::move(value)) {}
        std::shared_ptr<void> get(Injector&, const std::string&) override { return _value; }

    private:
        std::shared_ptr<void> _value;
    };

    template <class T, class Impl>
    class SingletonProvider final : public ProviderBase {
    public:
        std::shared_ptr<void> get(Injector& in, const std::string& typeName) override {
            if (_instance) return std::static_pointer_cast<T>(_instance);
            if (_creating) throwCircular(typeName);
            _creating = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{_creating};
            // Kept only once the whole creation (registration included) has succeeded.
            auto instance = in.instantiate<Impl>();
            _instance = instance;
            return std::static_pointer_cast<T>(_instance);
        }
        void destroy(Injector& in) override {
            if (_instance && in.isManaged(*_instance)) in.destroyInstance(*_instance);
            _instance.reset();
        }

    private:
        std::shared_ptr<Impl> _instance;
        bool _creating = false;
    };

    template <class T, class Impl>
    class TypeProvider final : public ProviderBase {
    public:
        std::shared_ptr<void> get(Injector& in, const std::string&) override {
            return std::static_pointer_cast<T>(in.instantiate<Impl>());
        }
    };

    template <class T>
    class CustomProvider final : public ProviderBase {
    public:
        explicit CustomProvider(std::shared_ptr<Provider<T>> provider) : _provider(std::move(provider)) {}
        std::shared_ptr<void> get(Injector& in, const std::string&) override { return _provider->apply(in); }
        void destroy(Injector&) override { _provider->destroy(); }

    private:
        std::shared_ptr<Provider<T>> _provider;
    };

    struct Mapping {
        std::shared_ptr<ProviderBase> provider;
        std::string typeName;
        uint64_t order;
    };

    // While one object's fields are filled: what it alone sees, and what it is (for messages).
    class PassScope {
    public:
        PassScope(Injector& in, const ScopedValues* scoped, const std::string* target)
            : _in(in), _savedScoped(in._scoped) {
            in._scoped = scoped;
            in._targets.push_back(target);
        }
        ~PassScope() {
            _in._scoped = _savedScoped;
            _in._targets.pop_back();
        }

    private:
        Injector& _in;
        const ScopedValues* _savedScoped;
    };

    template <class T>
    static void* addressOf(T& object) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<void*>(&object);
        else
            return static_cast<void*>(&object);
    }

    template <class T>
    void pass(T& object, const std::shared_ptr<void>& owner, const ScopedValues* scoped) {
        {
            PassScope scope(*this, scoped, &typeName<T>());
            if constexpr (requires { object.inject(*this); }) object.inject(*this);
            if constexpr (requires { object.postConstruct(); }) object.postConstruct();
        }
        Injectable* injectable = nullptr;
        if constexpr (std::is_base_of_v<Injectable, T>)
            injectable = &object;
        else if constexpr (std::is_polymorphic_v<T>)
            injectable = dynamic_cast<Injectable*>(&object);
        const std::type_index type = std::is_polymorphic_v<T> ? std::type_index(typeid(object)) : typeid(T);
        // The listeners see no scoped values: they are not part of this object's pass.
        PassScope quiet(*this, nullptr, &typeName<T>());
        _postInjection.dispatch(InjectionEvent{addressOf(object), owner, type, injectable});
    }

    template <class T>
    void manage(const std::shared_ptr<T>& object) {
        std::weak_ptr<T> weak = object;
        _managed[addressOf(*object)] = Managed{weak, [weak, this] {
                                                   if (auto strong = weak.lock()) destroyInstance(*strong);
                                               }};
        if (_managed.size() >= _managedPruneAt) pruneManaged();
    }
    template <class T>
    bool isManaged(T& object) const {
        return _managed.count(addressOf(object)) != 0;
    }
    void pruneManaged();

    void addMapping(Key key, std::shared_ptr<ProviderBase> provider, const std::string& typeName);
    void unmapKey(const Key& key, const std::string& typeName);
    std::shared_ptr<void> resolve(const Key& key, const std::string& typeName);
    std::string describe(const Key& key, const std::string& typeName) const;
    [[noreturn]] static void throwCircular(const std::string& typeName);

    std::unordered_map<Key, Mapping, KeyHash> _mappings;
    uint64_t _nextOrder = 0;
    // Objects built here that have a preDestroy step, by address.
    struct Managed {
        std::weak_ptr<void> object;
        std::function<void()> destroy;
    };
    std::unordered_map<void*, Managed> _managed;
    size_t _managedPruneAt = 64;
    const ScopedValues* _scoped = nullptr;
    std::vector<const std::string*> _targets;
    bool _strict = false;
    Signal<const InjectionEvent&> _postInjection;
    Signal<const MappingEvent&> _mappingRemoved;
};

}  // namespace platform::mvc
