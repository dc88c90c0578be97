#pragma once

#include <memory>
#include <vector>

#include "game/utils/trigger/ITrigger.h"

namespace game {

// The base of the combiners: follows any number of triggers and caches their
// combination, dispatching when it changes.
class TriggerEmitter : public ITrigger {
public:
    TriggerEmitter(const TriggerEmitter&) = delete;
    TriggerEmitter& operator=(const TriggerEmitter&) = delete;

    // No effect when already connected (or none).
    void connect(std::shared_ptr<ITrigger> trigger);
    // No effect when not connected.
    void remove(const std::shared_ptr<ITrigger>& trigger);
    void remove(const ITrigger* trigger);
    // Removes the first connected trigger until none is left.
    void clear();
    bool isConnected(const ITrigger* trigger) const;
    std::size_t numConnections() const { return _connected.size(); }

    bool triggerValue() const override { return _value; }
    TriggerSignal& triggerSignal() override { return _signal; }

protected:
    TriggerEmitter() = default;
    // Connects each in order. Called by the combiners' constructors, once their
    // combination exists.
    void connectAll(const std::vector<std::shared_ptr<ITrigger>>& triggers);
    virtual bool combine(const std::vector<std::shared_ptr<ITrigger>>& triggers) const = 0;

private:
    struct Link {
        std::shared_ptr<ITrigger> trigger;
        platform::mvc::ScopedConnection connection;
    };

    void evaluate();
    std::vector<std::shared_ptr<ITrigger>> triggers() const;

    bool _value = false;
    std::vector<Link> _connected;
    TriggerSignal _signal;
};

}  // namespace game
