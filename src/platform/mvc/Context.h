#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/ContextView.h"
#include "platform/mvc/IExtension.h"
#include "platform/mvc/IView.h"
#include "platform/mvc/IViewTree.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/mvc/Signal.h"

namespace platform::mvc {

// The dependency-injection context: one injector with its command map and mediator map,
// the configurations that fill them, and the life cycle around them.
//
//     class ApplicationConfig {
//     public:
//         void inject(Injector& in) { in.fill(_commandMap, _mediatorMap); }
//         void configure();                      // makes the mappings
//     };
//     Context context;
//     context.install<ApplicationMVCSBundle>();
//     context.configure<ApplicationConfig>();    // a configuration class: built and injected here
//     context.configure(displayList);            // an object: mapped as a value under its type
//     context.initialize();                      // applies the configurations in order
//
// The injector maps the Injector, the Context, the CommandMap and the MediatorMap to
// themselves, so configurations and services can inject them.
class Context {
public:
    Context();
    // Destroys the context if it is still alive.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Installs an extension or a bundle once: built, kept, and its extend(context) called.
    template <class E>
    Context& install() {
        static_assert(std::is_base_of_v<IExtension, E>, "install() takes an IExtension");
        if (_installed.insert(typeid(E)).second) {
            auto extension = std::make_shared<E>();
            _extensions.push_back(extension);
            extension->extend(*this);
        }
        return *this;
    }

    // A configuration class: built and injected by the injector, then its configure()
    // runs. Applied in the order given when the context initialises (at once when it
    // already has).
    template <class C>
    Context& configure() {
        return addConfiguration([this] {
            const std::shared_ptr<C> config = _injector.instantiate<C>();
            _configs.push_back(config);
            config->configure();
        });
    }

    // An object with configure() is a configuration: injected, then configured, in its
    // turn among the others. Any other object is mapped as a value under T at once, so
    // that every configuration can inject it.
    template <class T>
    Context& configure(std::shared_ptr<T> object) {
        if constexpr (requires { object->configure(); }) {
            return addConfiguration([this, object] {
                _configs.push_back(object);
                _injector.injectInto(object);
                object->configure();
            });
        } else {
            _injector.map<T>().toValue(std::move(object));
            return *this;
        }
    }

    // The context's view and its display list. The context maps the ContextView, has the
    // mediator map watch the display list, initialises itself as soon as the view is on
    // the stage (now, or when it is added later) and destroys itself when it leaves.
    void setContextView(IViewTree& tree, std::shared_ptr<IView> view);

    // Applies the configurations in order, then mediates the views already on the
    // stages watched. Initialising an initialised context does nothing.
    void initialize();
    // Destroys every mediator, takes the commands off their notifications, tears the
    // injector down (every mapping removed, with its events) and then tells the
    // extensions, the last installed first. Once only.
    void destroy();

    bool initialized() const { return _state != State::Uninitialized; }
    bool destroyed() const { return _state == State::Destroyed; }

    // The level of the context's own log lines (life cycle).
    void setLogLevel(core::LogLevel level) { _logLevel = level; }
    core::LogLevel logLevel() const { return _logLevel; }

    Injector& injector() { return _injector; }
    CommandMap& commandMap() { return _commandMap; }
    MediatorMap& mediatorMap() { return _mediatorMap; }

private:
    enum class State { Uninitialized, Initializing, Active, Destroying, Destroyed };

    Context& addConfiguration(std::function<void()> apply);
    void applyPending();
    void log(core::LogLevel level, const std::string& message) const;

    Injector _injector;
    CommandMap _commandMap{_injector};
    MediatorMap _mediatorMap{_injector};
    State _state = State::Uninitialized;
    core::LogLevel _logLevel = core::LogLevel::Info;
    std::vector<std::function<void()>> _pending;
    std::vector<std::shared_ptr<void>> _configs;
    std::unordered_set<std::type_index> _installed;
    std::vector<std::shared_ptr<IExtension>> _extensions;
    std::shared_ptr<ContextView> _contextView;
    ScopedConnection _viewAdded;
    ScopedConnection _viewRemoved;
};

}  // namespace platform::mvc
