#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::mvc {

// The handle that `Signal::add` returns; `disconnect()` takes that listener off. A
// connection outliving its signal is harmless: it just reports not connected.
class Connection {
public:
    Connection() = default;

    void disconnect();
    bool connected() const;
    // Whether both name the same listener of the same signal.
    bool sameAs(const Connection& other) const {
        return _id == other._id && !_link.owner_before(other._link) && !other._link.owner_before(_link);
    }

    // The link a connection keeps to the listener list of its signal.
    struct Link {
        virtual ~Link() = default;
        virtual void disconnect(uint64_t id) = 0;
        virtual bool has(uint64_t id) const = 0;
    };

    Connection(std::weak_ptr<Link> link, uint64_t id) : _link(std::move(link)), _id(id) {}

private:
    std::weak_ptr<Link> _link;
    uint64_t _id = 0;
};

inline void Connection::disconnect() {
    if (auto link = _link.lock()) link->disconnect(_id);
    _link.reset();
}

inline bool Connection::connected() const {
    const auto link = _link.lock();
    return link && link->has(_id);
}

// A connection that ends itself: it takes its listener off when it goes, when another
// connection is moved into it, or on `reset`. Keep it as a member of the listener, so a
// listener that is destroyed before its signal fires is never called. It moves, so it
// can live in containers; erasing it takes the listener off.
//
// A member listener added twice shares one connection: ending either ends both.
class ScopedConnection {
public:
    ScopedConnection() = default;
    // Implicit, so that `_connection = signal.add(...)` keeps what `add` returns.
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ~ScopedConnection() { _connection.disconnect(); }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Connection incoming = std::exchange(other._connection, {});
            // A member listener added again hands back its one connection: keep it on.
            if (!_connection.sameAs(incoming)) _connection.disconnect();
            _connection = std::move(incoming);
        }
        return *this;
    }

    // Takes the listener off now.
    void reset() {
        _connection.disconnect();
        _connection = {};
    }
    bool connected() const { return _connection.connected(); }

private:
    Connection _connection;
};

// A typed signal: listeners take the payload values as their arguments and run in the
// order in which they were added, each after the previous one has returned.
//
// Dispatch works on the listener list as it stood when the dispatch began, so during a
// dispatch a listener may add listeners (they hear the next dispatch), remove itself or
// others (a removed listener that has not run yet is skipped), dispatch again, or
// destroy the object that owns the signal (the listeners left are not called).
//
// A listener given as (object, member function) is known by that pair: adding it again
// returns the existing connection, and it can be removed by the pair. Other callables
// cannot be compared, so each `add` of one is a listener of its own; keep the
// connection to remove it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : _state(std::make_shared<State>()) {}
    ~Signal() { _state->clear(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <std::invocable<Args...> F>
    Connection add(F&& listener) {
        return connect(Listener(std::forward<F>(listener)), false, {});
    }

    // The listener is taken off before its one call.
    template <std::invocable<Args...> F>
    Connection addOnce(F&& listener) {
        return connect(Listener(std::forward<F>(listener)), true, {});
    }

    template <class T, class M>
    Connection add(T* object, M method) {
        return addMember(object, method, false);
    }

    template <class T, class M>
    Connection addOnce(T* object, M method) {
        return addMember(object, method, true);
    }

    void remove(Connection& connection) { connection.disconnect(); }

    template <class T, class M>
    void remove(T* object, M method) {
        _state->removeKey(Key::of(object, method));
    }

    void removeAll() { _state->clear(); }

    std::size_t listenerCount() const { return _state->slots->size(); }

    void dispatch(const Args&... args) const {
        // Locals only from here on: a listener may destroy this signal.
        const std::shared_ptr<State> state = _state;
        const SlotList snapshot = state->slots;
        for (const SlotPtr& slot : *snapshot) {
            if (!slot->alive) continue;
            if (slot->once) state->disconnect(slot->id);
            slot->listener(args...);
        }
    }

private:
    // (object, member function) identity of a listener.
    struct Key {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};

        template <class T, class M>
        static Key of(T* object, M method) {
            static_assert(std::is_member_function_pointer_v<M>,
                          "a member listener is (object, &Class::method)");
            static_assert(sizeof(M) <= sizeof(Key::method), "unusual member function pointer size");
            Key key;
            key.object = static_cast<const void*>(object);
            std::memcpy(key.method.data(), &method, sizeof(M));
            return key;
        }
        bool operator==(const Key& other) const = default;
    };

    struct Slot {
        uint64_t id;
        Listener listener;
        bool once;
        Key key;
        bool alive = true;
    };
    using SlotPtr = std::shared_ptr<Slot>;
    using SlotList = std::shared_ptr<std::vector<SlotPtr>>;

    struct State final : Connection::Link {
        // Copied on write while a dispatch holds it, so a dispatch never sees changes.
        SlotList slots = std::make_shared<std::vector<SlotPtr>>();
        uint64_t nextId = 1;

        std::vector<SlotPtr>& writable() {
            if (slots.use_count() > 1) slots = std::make_shared<std::vector<SlotPtr>>(*slots);
            return *slots;
        }

        uint64_t append(Listener listener, bool once, const Key& key) {
            const uint64_t id = nextId++;
            writable().push_back(std::make_shared<Slot>(Slot{id, std::move(listener), once, key}));
            return id;
        }

        template <class Pred>
        void eraseIf(Pred pred) {
            auto& list = writable();
            for (const SlotPtr& slot : list)
                if (pred(*slot)) slot->alive = false;
            list.erase(std::remove_if(list.begin(), list.end(), [](const SlotPtr& s) { return !s->alive; }),
                       list.end());
        }

        void disconnect(uint64_t id) override {
            eraseIf([id](const Slot& s) { return s.id == id; });
        }
        bool has(uint64_t id) const override {
            return std::any_of(slots->begin(), slots->end(), [id](const SlotPtr& s) { return s->id == id; });
        }
        void removeKey(const Key& key) {
            eraseIf([&key](const Slot& s) { return s.key == key; });
        }
        void clear() {
            eraseIf([](const Slot&) { return true; });
        }
        const Slot* find(const Key& key) const {
            for (const SlotPtr& slot : *slots)
                if (slot->key == key) return slot.get();
            return nullptr;
        }
    };

    Connection connect(Listener listener, bool once, const Key& key) {
        return Connection(_state, _state->append(std::move(listener), once, key));
    }

    template <class T, class M>
    Connection addMember(T* object, M method, bool once) {
        const Key key = Key::of(object, method);
        if (const Slot* existing = _state->find(key)) return Connection(_state, existing->id);
        return connect([object, method](const Args&... args) { std::invoke(method, object, args...); }, once,
                       key);
    }

    std::shared_ptr<State> _state;
};

}  // namespace platform::mvc
