#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/display/Event.h"

namespace platform::display {

class ScopedEventListener;

// Listeners by event type. Adding or removing listeners while an event is being
// dispatched is safe: a listener added during a dispatch first hears the next event of
// its type, one removed during a dispatch is not called again, even in that dispatch.
// The dispatcher itself may be destroyed by one of its listeners.
class EventDispatcher {
public:
    using ListenerId = uint64_t;  // 0 is never a valid id
    using Listener = std::function<void(Event&)>;

    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener for events of `type`. With an event class E other than Event, the
    // listener only hears events of that class (or a subclass).
    template <class E = Event, class F>
    ListenerId addEventListener(const std::string& type, F&& listener) {
        return addListener(type, wrap<E>(std::forward<F>(listener)), false);
    }
    // As addEventListener, removed before its first call.
    template <class E = Event, class F>
    ListenerId addEventListenerOnce(const std::string& type, F&& listener) {
        return addListener(type, wrap<E>(std::forward<F>(listener)), true);
    }
    // As addEventListener, removed again when the returned registration goes: kept as a
    // member of the listener's owner, the listener is never called once its owner is gone.
    template <class E = Event, class F>
    [[nodiscard]] ScopedEventListener addScopedEventListener(const std::string& type, F&& listener);
    template <class E = Event, class F>
    [[nodiscard]] ScopedEventListener addScopedEventListenerOnce(const std::string& type, F&& listener);
    // Unknown ids are ignored.
    void removeEventListener(ListenerId id);
    // All listeners of one type, or (with an empty type) all of them.
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;

    // Runs the listeners of this object, then, for a bubbling event, those of the
    // objects of the bubble chain, until one stops the propagation.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The objects a bubbling event passes after this one, nearest first. Display objects
    // give their ancestors, held alive for the length of the dispatch.
    virtual void collectBubbleChain(std::vector<std::shared_ptr<EventDispatcher>>& chain);

    // Runs this object's listeners of the event with this object as the current target.
    // Returns false when the object was destroyed by one of them.
    bool invokeListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event._target = target; }
    // Called after listeners of `type` were added or removed (also a once-listener
    // before its call), so an object can tell others whether it still listens.
    virtual void listenersChanged(const std::string& type);

private:
    friend class TouchProcessor;  // dispatches one touch event along several chains
    friend class ScopedEventListener;

    struct Entry {
        ListenerId id;
        Listener listener;
        bool once;
        bool removed = false;
    };
    struct Bucket {
        std::string type;
        std::vector<std::shared_ptr<Entry>> entries;
    };

    template <class E, class F>
    static Listener wrap(F&& listener) {
        if constexpr (std::is_same_v<E, Event>) {
            return Listener(std::forward<F>(listener));
        } else {
            return [fn = std::forward<F>(listener)](Event& event) mutable {
                if (auto* typed = dynamic_cast<E*>(&event)) fn(*typed);
            };
        }
    }

    ListenerId addListener(const std::string& type, Listener listener, bool once);
    bool hasListener(ListenerId id) const;
    Bucket* findBucket(const std::string& type);
    const Bucket* findBucket(const std::string& type) const;
    void compact();

    std::vector<Bucket> _buckets;
    core::Liveness _liveness;
    int _dispatchDepth = 0;
    bool _needsCompaction = false;
};

// One listener registration that removes the listener when it goes (or is reset), as
// long as its dispatcher still exists; the dispatcher may go first. Movable, not
// copyable: the owner of the listener keeps it as a member.
class ScopedEventListener {
public:
    ScopedEventListener() = default;
    // Takes over a listener already added to `dispatcher`.
    ScopedEventListener(EventDispatcher& dispatcher, EventDispatcher::ListenerId id);
    ScopedEventListener(ScopedEventListener&& other) noexcept;
    ScopedEventListener& operator=(ScopedEventListener&& other) noexcept;
    ScopedEventListener(const ScopedEventListener&) = delete;
    ScopedEventListener& operator=(const ScopedEventListener&) = delete;
    ~ScopedEventListener();

    // Removes the listener now; nothing when it is gone already.
    void reset();
    // Whether the listener is still registered (a once-listener is not after its call).
    bool connected() const;

private:
    EventDispatcher* _dispatcher = nullptr;
    core::Liveness::Watch _dispatcherLife;
    EventDispatcher::ListenerId _id = 0;
};

template <class E, class F>
ScopedEventListener EventDispatcher::addScopedEventListener(const std::string& type, F&& listener) {
    return ScopedEventListener(*this, addEventListener<E>(type, std::forward<F>(listener)));
}

template <class E, class F>
ScopedEventListener EventDispatcher::addScopedEventListenerOnce(const std::string& type, F&& listener) {
    return ScopedEventListener(*this, addEventListenerOnce<E>(type, std::forward<F>(listener)));
}

}  // namespace platform::display
