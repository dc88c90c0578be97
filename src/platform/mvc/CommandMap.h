#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/mvc/TypeName.h"

namespace platform::mvc {

// Maps notifications (any Signal<Args...> class) to commands. On every dispatch each
// command mapped to the notification, in mapping order, is built anew by the injector
// (its fields injected from the context's mappings) and its `execute` runs inside the
// dispatch. The payload reaches the command as typed arguments:
//
//     class ShowItemInfo {
//     public:
//         void inject(Injector& in) { in.fill(_windows); }
//         void execute(const std::shared_ptr<ItemRecord>& item, const std::string& type);
//     };
//     commandMap.map<NtfShowItemInfo, ShowItemInfo>();
//
// A command that needs no payload may declare `execute()` without parameters.
// Mapping a notification that the injector does not know maps it as a singleton first,
// so the command map and everyone who injects the notification share one instance.
class CommandMap {
public:
    explicit CommandMap(Injector& injector) : _injector(injector) {}
    ~CommandMap() { unmapAll(); }
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <class N, class C>
    void map() {
        add<N, C>(false, static_cast<N*>(nullptr));
    }
    // The mapping goes after the command's first run.
    template <class N, class C>
    void mapOnce() {
        add<N, C>(true, static_cast<N*>(nullptr));
    }

    // Takes every command off its notification; a dispatch under way runs no more commands.
    void unmapAll();

private:
    struct TriggerBase {
        virtual ~TriggerBase() = default;
        ScopedConnection connection;
        bool alive = true;
    };

    template <class... A>
    struct Trigger final : TriggerBase {
        struct Mapping {
            std::type_index command;
            bool once;
            std::function<void(Injector&, const A&...)> run;
            bool removed = false;
        };
        Injector* injector = nullptr;
        std::vector<std::shared_ptr<Mapping>> mappings;

        void take(const std::shared_ptr<Mapping>& mapping) {
            mapping->removed = true;
            std::erase(mappings, mapping);
            if (mappings.empty()) connection.reset();
        }

        // Locals only: a command may end the context, and this command map with it.
        static void fire(const std::shared_ptr<Trigger>& trigger, const A&... args) {
            const auto mappings = trigger->mappings;
            for (const auto& mapping : mappings) {
                if (!trigger->alive) return;
                if (mapping->removed) continue;
                if (mapping->once) trigger->take(mapping);
                mapping->run(*trigger->injector, args...);
            }
        }
    };

    template <class N, class C, class... A>
    void add(bool once, Signal<A...>*) {
        static_assert(
            requires(C command, const A&... args) { command.execute(args...); } ||
                requires(C command) { command.execute(); },
            "a command needs execute(payload...) or execute()");
        auto& slot = _triggers[typeid(N)];
        if (!slot) slot = std::make_shared<Trigger<A...>>();
        const auto trigger = std::static_pointer_cast<Trigger<A...>>(slot);
        trigger->injector = &_injector;
        const bool mapped = std::any_of(trigger->mappings.begin(), trigger->mappings.end(),
                                        [](const auto& m) { return m->command == typeid(C); });
        if (mapped) {
            _injector.warn(typeName<N>() + " is already mapped to " + typeName<C>());
            return;
        }
        using Mapping = typename Trigger<A...>::Mapping;
        trigger->mappings.push_back(std::make_shared<Mapping>(Mapping{typeid(C), once, &execute<C, A...>}));
        if (!trigger->connection.connected()) {
            if (!_injector.hasMapping<N>()) _injector.map<N>().asSingleton();
            const std::shared_ptr<N> notification = _injector.getInstance<N>();
            const std::weak_ptr<Trigger<A...>> weak = trigger;
            trigger->connection = notification->add([weak](const A&... args) {
                if (const auto strong = weak.lock()) Trigger<A...>::fire(strong, args...);
            });
        }
    }

    template <class C, class... A>
    static void execute(Injector& injector, const A&... args) {
        const std::shared_ptr<C> command = injector.instantiate<C>();
        if constexpr (requires { command->execute(args...); })
            command->execute(args...);
        else
            command->execute();
    }

    Injector& _injector;
    std::unordered_map<std::type_index, std::shared_ptr<TriggerBase>> _triggers;
};

}  // namespace platform::mvc
