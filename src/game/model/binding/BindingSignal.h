#pragma once

#include "platform/mvc/Signal.h"

namespace game {

// A declared handler's subscription to a UI item's event.
class BindingSignal {
public:
    explicit BindingSignal(platform::mvc::Connection connection) : _connection(std::move(connection)) {}

    void dispose() { _connection.reset(); }
    bool connected() const { return _connection.connected(); }

private:
    platform::mvc::ScopedConnection _connection;
};

}  // namespace game
