#pragma once

namespace game {

// A short-lived object built at run time: `ActorInjector::registerActor` injects into it
// and calls `register_()`; its owner calls `remove()` when done with it.
// (`register` is a C++ keyword, hence the underscore.)
class IActor {
public:
    virtual ~IActor() = default;
    virtual void register_() = 0;
    virtual void remove() = 0;
};

}  // namespace game
