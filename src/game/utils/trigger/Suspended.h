#pragma once

namespace game {

// A one-shot release: whoever suspends something gets one and releases it once.
class Suspended {
public:
    virtual ~Suspended() = default;
    virtual void release() = 0;
};

}  // namespace game
