/*
 * Stores listeners in one bucket per event type and runs them in the order they were added, first
 * on the dispatcher itself and then along its bubble chain. Listeners may add, remove or dispatch
 * while they run, so a removal only marks the entry, and compact() erases marked entries once the
 * outermost dispatch has ended. A listener may even destroy the dispatcher, which a liveness watch
 * detects. ScopedEventListener ties one registration to its own lifetime and uses the same watch.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <optional>

namespace platform::display {

namespace {
EventDispatcher::ListenerId nextListenerId() {
    // Ids start at 1 and are shared by all dispatchers, so 0 can stand for no listener.
    static EventDispatcher::ListenerId next = 0;
    return ++next;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

EventDispatcher::ListenerId EventDispatcher::addListener(const std::string& type, Listener listener,
                                                         bool once) {
    const ListenerId id = nextListenerId();
    Bucket* bucket = findBucket(type);
    if (!bucket) {
        _buckets.push_back(Bucket{type, {}});
        bucket = &_buckets.back();
    }
    bucket->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), once}));
    listenersChanged(type);
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
    std::optional<std::string> changed;
    for (Bucket& bucket : _buckets) {
        for (auto& entry : bucket.entries) {
            if (entry->id == id && !entry->removed) {
                entry->removed = true;
                _needsCompaction = true;
                // A copy of the type, since compact() may erase the bucket before the hook is
                // told.
                changed = bucket.type;
            }
        }
    }
    if (_dispatchDepth == 0) compact();
    if (changed) listenersChanged(*changed);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    std::vector<std::string> changed;
    for (Bucket& bucket : _buckets) {
        if (!type.empty() && bucket.type != type) continue;
        for (auto& entry : bucket.entries) entry->removed = true;
        _needsCompaction = true;
        changed.push_back(bucket.type);
    }
    if (_dispatchDepth == 0) compact();
    for (const std::string& each : changed) listenersChanged(each);
}

void EventDispatcher::listenersChanged(const std::string&) {}

bool EventDispatcher::hasListener(ListenerId id) const {
    for (const Bucket& bucket : _buckets)
        for (const auto& entry : bucket.entries)
            if (entry->id == id && !entry->removed) return true;
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    const Bucket* bucket = findBucket(type);
    if (!bucket) return false;
    // During a dispatch a bucket may hold only marked entries, so its existence proves nothing.
    return std::any_of(bucket->entries.begin(), bucket->entries.end(),
                       [](const auto& entry) { return !entry->removed; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    event._stopsPropagation = false;
    event._stopsImmediatePropagation = false;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    std::vector<std::shared_ptr<EventDispatcher>> chain;
    // The route is fixed before any listener runs, so later moves in the tree do not change it,
    // and the shared pointers keep its dispatchers alive.
    collectBubbleChain(chain);
    if (!invokeListeners(event)) return;
    for (const auto& next : chain) {
        if (event.stopsPropagation()) break;
        next->invokeListeners(event);
    }
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::collectBubbleChain(std::vector<std::shared_ptr<EventDispatcher>>&) {}

// Returns false only when a listener destroyed this dispatcher; no member may be touched after
// that, not even the depth counter.
bool EventDispatcher::invokeListeners(Event& event) {
    if (event.stopsImmediatePropagation()) return true;
    const Bucket* found = findBucket(event.type());
    if (!found) return true;
    // Buckets are never erased while dispatching, so the index stays valid even when
    // listeners add new types.
    const size_t bucketIndex = static_cast<size_t>(found - _buckets.data());
    // Listeners added from here on wait for a later dispatch: with two entries at the start, a
    // third added by the first is not run by this loop.
    const size_t count = found->entries.size();
    const core::Liveness::Watch alive = _liveness.watch();
    ++_dispatchDepth;
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the entry alive while it runs, even if the vector reallocates or the
        // dispatcher dies.
        const std::shared_ptr<Entry> entry = _buckets[bucketIndex].entries[i];
        if (entry->removed) continue;
        if (entry->once) {
            // Marked before the call, so a nested dispatch of the same type cannot run it twice.
            entry->removed = true;
            _needsCompaction = true;
            listenersChanged(event.type());
        }
        event._currentTarget = this;
        entry->listener(event);
        if (!alive) return false;
        if (event.stopsImmediatePropagation()) break;
    }
    --_dispatchDepth;
    if (_dispatchDepth == 0 && _needsCompaction) compact();
    return true;
}

EventDispatcher::Bucket* EventDispatcher::findBucket(const std::string& type) {
    for (Bucket& bucket : _buckets)
        if (bucket.type == type) return &bucket;
    return nullptr;
}

const EventDispatcher::Bucket* EventDispatcher::findBucket(const std::string& type) const {
    for (const Bucket& bucket : _buckets)
        if (bucket.type == type) return &bucket;
    return nullptr;
}

// Called only at depth 0, as it shifts entries and buckets that a running loop addresses by index.
void EventDispatcher::compact() {
    if (!_needsCompaction) return;
    for (Bucket& bucket : _buckets) {
        std::erase_if(bucket.entries, [](const auto& entry) { return entry->removed; });
    }
    std::erase_if(_buckets, [](const Bucket& bucket) { return bucket.entries.empty(); });
    _needsCompaction = false;
}

ScopedEventListener::ScopedEventListener(EventDispatcher& dispatcher, EventDispatcher::ListenerId id)
    : _dispatcher(&dispatcher), _dispatcherLife(dispatcher._liveness.watch()), _id(id) {}

ScopedEventListener::ScopedEventListener(ScopedEventListener&& other) noexcept
    : _dispatcher(other._dispatcher), _dispatcherLife(std::move(other._dispatcherLife)), _id(other._id) {
    // The emptied source has nothing to remove when it is destroyed, so the listener keeps a
    // single owner.
    other._dispatcher = nullptr;
    other._id = 0;
}

ScopedEventListener& ScopedEventListener::operator=(ScopedEventListener&& other) noexcept {
    if (this != &other) {
        reset();
        _dispatcher = other._dispatcher;
        _dispatcherLife = std::move(other._dispatcherLife);
        _id = other._id;
        other._dispatcher = nullptr;
        other._id = 0;
    }
    return *this;
}

ScopedEventListener::~ScopedEventListener() {
    reset();
}

void ScopedEventListener::reset() {
    // The watch is tested first, because the pointer dangles once the dispatcher is gone.
    if (_dispatcherLife && _dispatcher) _dispatcher->removeEventListener(_id);
    _dispatcher = nullptr;
    _dispatcherLife = {};
    _id = 0;
}

// Also false after a once-listener has fired or the listener was removed by its id.
bool ScopedEventListener::connected() const {
    return _dispatcherLife && _dispatcher && _dispatcher->hasListener(_id);
}

}  // namespace platform::display
