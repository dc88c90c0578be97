#include "platform/mvc/MediatorMap.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/mvc/TypeName.h"

namespace platform::mvc {

MediatorMap::~MediatorMap() {
    try {
        release();
    } catch (const std::exception& e) {
        core::Log::error(std::string("MediatorMap: destroying a mediator failed: ") + e.what());
    }
}

const std::vector<size_t>& MediatorMap::matchesFor(const std::shared_ptr<IView>& view) {
    const IView& object = *view;
    const std::type_index type = typeid(object);
    const auto cached = _matches.find(type);
    if (cached != _matches.end()) return cached->second;
    // Whether a cast succeeds depends on the dynamic class only, so one answer serves
    // every view of that class.
    std::vector<size_t> matches;
    for (size_t i = 0; i < _mappings.size(); ++i)
        if (_mappings[i]->cast(view)) matches.push_back(i);
    return _matches.emplace(type, std::move(matches)).first->second;
}

void MediatorMap::mediate(const std::shared_ptr<IView>& view) {
    if (!view || isMediated(*view)) return;
    // A copy: a mediator being built may add mappings.
    const std::vector<size_t> matches = matchesFor(view);
    if (matches.empty()) return;
    const IView* key = view.get();
    const uint64_t serial = _nextSerial++;
    _mediated.emplace(key, Entry{view, serial, {}});
    const auto current = [&]() -> Entry* {
        const auto it = _mediated.find(key);
        return it != _mediated.end() && it->second.serial == serial ? &it->second : nullptr;
    };
    for (const size_t index : matches) {
        const Mapping& mapping = *_mappings[index];
        // Under the mapped type, and as the framework's view for mediator bases that take
        // any view and cast it to the contract they need.
        const ScopedValues scoped{ScopedValue{mapping.viewType, mapping.cast(view)},
                                  ScopedValue{typeid(IView), view}};
        bool approved = true;
        for (size_t g = 0; approved && g < mapping.guards.size(); ++g)
            approved = mapping.guards[g](_injector, scoped);
        if (!current()) return;  // the view left while a guard was deciding
        if (!approved) continue;
        Active active;
        try {
            active = mapping.build(_injector, scoped);
        } catch (const std::exception& e) {
            // Whoever added the view may catch this far from here: the line names the pair.
            core::Log::error("MediatorMap: the " + shortTypeName(mapping.mediatorType) + " of a " +
                             shortTypeName(mapping.viewType) + " could not be built: " + e.what());
            throw;
        }
        Entry* entry = current();
        if (!entry) {
            // The view left the stage while its mediator was being initialised.
            if (active.destroy) active.destroy();
            return;
        }
        entry->mediators.push_back(std::move(active));
    }
    if (Entry* entry = current(); entry && entry->mediators.empty()) _mediated.erase(key);
}

void MediatorMap::destroyAll(std::vector<Active>& mediators) {
    // Every mediator gets its destroy, even when an earlier one fails.
    std::exception_ptr firstFailure;
    for (Active& active : mediators) {
        if (!active.destroy) continue;
        try {
            active.destroy();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    mediators.clear();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void MediatorMap::unmediate(const IView& view) {
    const auto it = _mediated.find(&view);
    if (it == _mediated.end()) return;
    std::vector<Active> mediators = std::move(it->second.mediators);
    const std::shared_ptr<IView> keepAlive = std::move(it->second.view);
    _mediated.erase(it);
    destroyAll(mediators);
}

void MediatorMap::watch(IViewTree& tree) {
    for (const Watched& watched : _watched)
        if (watched.tree == &tree) return;
    Watched watched{&tree, {}, {}};
    watched.added = tree.addedToStage().add([this](const std::shared_ptr<IView>& view) { mediate(view); });
    watched.removed = tree.removedFromStage().add([this](const std::shared_ptr<IView>& view) {
        if (view) unmediate(*view);
    });
    _watched.push_back(std::move(watched));
}

void MediatorMap::mediateViewsOnStage() {
    std::vector<IViewTree*> trees;
    for (const Watched& w : _watched) trees.push_back(w.tree);
    for (IViewTree* tree : trees) {
        std::vector<std::shared_ptr<IView>> views;
        tree->forEachOnStage([&views](const std::shared_ptr<IView>& view) { views.push_back(view); });
        // Mediators built here may change the display list: recheck each view.
        for (const auto& view : views)
            if (view && tree->isOnStage(*view)) mediate(view);
    }
}

void MediatorMap::release() {
    _watched.clear();
    std::exception_ptr firstFailure;
    while (!_mediated.empty()) {
        auto node = _mediated.extract(_mediated.begin());
        try {
            destroyAll(node.mapped().mediators);
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace platform::mvc
