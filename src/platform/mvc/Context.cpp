/*
 * Drives a context through its states, from uninitialized to destroyed. Configurations wait in a
 * queue until initialize() runs them, and once that has begun a new one runs at once. With a
 * context view set, the stage signals call initialize() and destroy(). destroy() carries on past
 * failures in its parts and rethrows the first one at the end.
 */
#include "platform/mvc/Context.h"

#include <exception>

#include "platform/core/Error.h"

namespace platform::mvc {

Context::Context() {
    _injector.map<Injector>().toValue(_injector);
    _injector.map<Context>().toValue(*this);
    _injector.map<CommandMap>().toValue(_commandMap);
    _injector.map<MediatorMap>().toValue(_mediatorMap);
}

Context::~Context() {
    if (_state == State::Destroying || _state == State::Destroyed) return;
    // An exception leaving a destructor would end the program, so a std::exception from destroy()
    // is logged here instead.
    try {
        destroy();
    } catch (const std::exception& e) {
        core::Log::error(std::string("Context: destroying failed: ") + e.what());
    }
}

void Context::log(core::LogLevel level, const std::string& message) const {
    if (level >= _logLevel) core::Log::write(level, message);
}

Context& Context::addConfiguration(std::function<void()> apply) {
    if (_state == State::Destroying || _state == State::Destroyed)
        throw core::Error("Context: a destroyed context takes no configurations");
    if (_state == State::Uninitialized)
        _pending.push_back(std::move(apply));
    else
        apply();  // initialising or initialised: applied in its turn, that is now
    return *this;
}

void Context::setContextView(IViewTree& tree, std::shared_ptr<IView> view) {
    if (_contextView) throw core::Error("Context: the context view is already set");
    if (!view) throw core::Error("Context: the context view is null");
    _contextView = std::make_shared<ContextView>(ContextView{tree, std::move(view)});
    _injector.map<ContextView>().toValue(_contextView);
    _mediatorMap.watch(tree);
    // The listeners compare addresses only. _contextView keeps the view alive, so no other view
    // can take this address while they are connected.
    const IView* own = _contextView->view.get();
    _viewAdded = tree.addedToStage().add([this, own](const std::shared_ptr<IView>& added) {
        if (added.get() == own) initialize();
    });
    _viewRemoved = tree.removedFromStage().add([this, own](const std::shared_ptr<IView>& removed) {
        if (removed.get() == own && initialized()) destroy();
    });
    // A view already on the stage has had its added signal, so start now instead of waiting for
    // one.
    if (tree.isOnStage(*own)) initialize();
}

void Context::initialize() {
    if (_state == State::Destroyed)
        throw core::Error("Context: a destroyed context cannot be initialised again");
    if (_state != State::Uninitialized) return;
    // From here on addConfiguration() applies at once: with A and B queued and A adding C, C runs
    // inside A, before B.
    _state = State::Initializing;
    log(core::LogLevel::Debug, "Context: initializing");
    // A configuration that fails stops the start-up here; the error reaches the caller.
    while (!_pending.empty()) {
        const std::function<void()> apply = std::move(_pending.front());
        _pending.erase(_pending.begin());
        apply();
    }
    // Comes after the configurations, so that the mappings they made are there for these views.
    _mediatorMap.mediateViewsOnStage();
    _state = State::Active;
    log(core::LogLevel::Debug, "Context: initialized");
}

void Context::destroy() {
    if (_state == State::Destroying || _state == State::Destroyed) return;
    // Set before any teardown work, so a nested destroy() returns at once and addConfiguration()
    // refuses new entries.
    _state = State::Destroying;
    log(core::LogLevel::Debug, "Context: destroying");
    _viewAdded.reset();
    _viewRemoved.reset();
    std::exception_ptr firstFailure;
    try {
        // Mediators go first, while the injector still has its mappings.
        _mediatorMap.release();
    } catch (...) {
        firstFailure = std::current_exception();
    }
    _commandMap.unmapAll();
    _pending.clear();
    try {
        _injector.teardown();
    } catch (...) {
        if (!firstFailure) firstFailure = std::current_exception();
    }
    for (auto it = _extensions.rbegin(); it != _extensions.rend(); ++it) {
        try {
            (*it)->contextDestroyed();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    _configs.clear();
    _state = State::Destroyed;
    log(core::LogLevel::Debug, "Context: destroyed");
    // The state is already Destroyed here, so a caller that catches this has a context whose
    // teardown has run to its end.
    if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace platform::mvc
