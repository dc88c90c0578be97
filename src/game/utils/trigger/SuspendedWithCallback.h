#pragma once

#include <functional>

#include "game/utils/trigger/Suspended.h"

namespace game {

// Calls its callback on the first release; later releases do nothing.
class SuspendedWithCallback : public Suspended {
public:
    explicit SuspendedWithCallback(std::function<void()> callback = {}) : _callback(std::move(callback)) {}

    void release() override;

private:
    std::function<void()> _callback;
};

}  // namespace game
