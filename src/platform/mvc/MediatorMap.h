#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/mvc/IView.h"
#include "platform/mvc/IViewTree.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"
#include "platform/mvc/TypeName.h"

namespace platform::mvc {

// Pairs views with mediators. When a view whose class (or a base class, or an interface
// it implements) is mapped enters the stage, one mediator per mapping of that type is
// built, in mapping order; it is injected with the view available under the mapped view
// type (and as `IView`), then its `initialize()` runs. When the view leaves the stage, each mediator's
// `destroy()` runs. A mapping may carry guards, built and injected the same way, whose
// `approve()` must all answer true for that mediator to be built.
//
//     class TopMenuMediator {
//     public:
//         void inject(Injector& in) { in.fill(_view, _profile); }  // _view: shared_ptr<TopMenuView>
//         void initialize();
//         void destroy();
//     };
//     mediatorMap.map<TopMenuView>().toMediator<TopMenuMediator>();
//     mediatorMap.map<LaserPowerUPView>().toMediator<RemoveByLaserMediator>().withGuards<IsRemovedByLaser>();
//
// Views come from the display lists the map watches, or are handed over explicitly
// (`mediate`/`unmediate`) when they are not display objects.
class MediatorMap {
private:
    struct Mapping;

public:
    explicit MediatorMap(Injector& injector) : _injector(injector) {}
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    // A mapping that has been made; guards can be added to it.
    class MappingHandle {
    public:
        template <class... G>
        MappingHandle& withGuards() {
            (addGuard<G>(), ...);
            return *this;
        }

    private:
        friend class MediatorMap;
        explicit MappingHandle(Mapping& mapping) : _mapping(mapping) {}
        template <class G>
        void addGuard() {
            static_assert(
                requires(G guard) {
                    { guard.approve() } -> std::convertible_to<bool>;
                },
                "a guard needs bool approve()");
            _mapping.guards.push_back([](Injector& in, const ScopedValues& scoped) {
                return in.instantiateWith<G>(&scoped)->approve();
            });
        }
        Mapping& _mapping;
    };

    template <class V>
    class Mapper {
    public:
        template <class M>
        MappingHandle toMediator() {
            return _map.add<V, M>();
        }

    private:
        friend class MediatorMap;
        explicit Mapper(MediatorMap& map) : _map(map) {}
        MediatorMap& _map;
    };

    template <class V>
    [[nodiscard]] Mapper<V> map() {
        static_assert(std::is_polymorphic_v<V>, "a view type is a class or interface with virtual members");
        return Mapper<V>(*this);
    }

    // Builds the mediators of a view (nothing when it has them already or matches nothing).
    void mediate(const std::shared_ptr<IView>& view);
    // Destroys the mediators of a view.
    void unmediate(const IView& view);
    bool isMediated(const IView& view) const { return _mediated.count(&view) != 0; }

    // Follows a display list: views entering its stage are mediated, leaving it unmediated.
    void watch(IViewTree& tree);
    // Mediates the views already on the stages watched (when the context starts).
    void mediateViewsOnStage();
    // Stops following the display lists and destroys every mediator (the context's end).
    void release();

private:
    struct Active {
        std::shared_ptr<void> mediator;
        std::function<void()> destroy;
    };
    struct Mapping {
        std::type_index viewType;
        std::type_index mediatorType;
        std::shared_ptr<void> (*cast)(const std::shared_ptr<IView>&);  // null when the view is not one
        Active (*build)(Injector&, const ScopedValues&);
        std::vector<std::function<bool(Injector&, const ScopedValues&)>> guards;
    };
    struct Entry {
        std::shared_ptr<IView> view;
        uint64_t serial;
        std::vector<Active> mediators;
    };
    struct Watched {
        IViewTree* tree;
        ScopedConnection added;
        ScopedConnection removed;
    };

    template <class V, class M>
    MappingHandle add() {
        for (const auto& mapping : _mappings)
            if (mapping->viewType == typeid(V) && mapping->mediatorType == typeid(M)) {
                _injector.warn(typeName<V>() + " is already mapped to " + typeName<M>());
                return MappingHandle(*mapping);
            }
        _mappings.push_back(
            std::make_unique<Mapping>(Mapping{typeid(V), typeid(M), &castView<V>, &build<M>, {}}));
        _matches.clear();
        return MappingHandle(*_mappings.back());
    }

    template <class V>
    static std::shared_ptr<void> castView(const std::shared_ptr<IView>& view) {
        return std::dynamic_pointer_cast<V>(view);
    }

    template <class M>
    static Active build(Injector& in, const ScopedValues& scoped) {
        const std::shared_ptr<M> mediator = in.instantiateWith<M>(&scoped);
        if constexpr (requires { mediator->initialize(); }) mediator->initialize();
        Active active{mediator, {}};
        if constexpr (requires { mediator->destroy(); }) active.destroy = [mediator] { mediator->destroy(); };
        return active;
    }

    const std::vector<size_t>& matchesFor(const std::shared_ptr<IView>& view);
    static void destroyAll(std::vector<Active>& mediators);

    Injector& _injector;
    std::vector<std::unique_ptr<Mapping>> _mappings;
    // Dynamic class of a view -> the mappings it matches, by index into _mappings.
    std::unordered_map<std::type_index, std::vector<size_t>> _matches;
    std::unordered_map<const IView*, Entry> _mediated;
    std::vector<Watched> _watched;
    uint64_t _nextSerial = 1;
};

}  // namespace platform::mvc
