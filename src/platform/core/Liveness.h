#pragma once

#include <memory>
#include <utility>

namespace platform::core {

// The life of an owner as the callbacks it leaves behind see it: timers, web answers,
// delayed calls and tween steps may run after their owner has gone. The owner keeps a
// `Liveness` as a member; a callback carries a `Watch` of it (or is wrapped by `guard`)
// and does nothing once the owner has gone. `renew` ends the watches handed out so far
// without ending the owner, so that only the newest of several starts hears its answer.
//
// One thread only, like everything else in the loop.
class Liveness {
public:
    class Watch {
    public:
        Watch() = default;
        bool alive() const { return !_life.expired(); }
        explicit operator bool() const { return alive(); }

    private:
        friend class Liveness;
        explicit Watch(const std::shared_ptr<char>& life) : _life(life) {}
        std::weak_ptr<char> _life;
    };

    Liveness() = default;
    ~Liveness() = default;
    // A copy or a move would carry the owner's life to another object.
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    Watch watch() const { return Watch(_life); }

    // `callback` runs only while the owner lives; afterwards the wrapper does nothing.
    template <class F>
    auto guard(F callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... args) mutable {
            if (watch.alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Ends every watch handed out so far; later watches live on.
    void renew() { _life = std::make_shared<char>(); }
    // Ends every watch now, before the owner's destructor has finished; later watches are
    // born dead.
    void end() { _life.reset(); }
    bool ended() const { return !_life; }

private:
    std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace platform::core
