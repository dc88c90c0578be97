#pragma once

#include "platform/mvc/Signal.h"

namespace game {

// A declared handler's subscription to a UI item's event.
class BindingSignal {
public:
    explicit BindingSignal(platform::mvc::Connection connection) : _connection(std::move(connection)) {}
    ~BindingSignal() { dispose(); }
    BindingSignal(const BindingSignal&) = delete;
    BindingSignal& operator=(const BindingSignal&) = delete;

    void dispose() { _connection.disconnect(); }
    bool connected() const { return _connection.connected(); }

private:
    platform::mvc::Connection _connection;
};

}  // namespace game
