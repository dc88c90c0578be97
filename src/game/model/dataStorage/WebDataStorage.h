#pragma once

#include <memory>

#include "game/model/dataStorage/AbstractDataStorage.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::core {
class Random;
}

namespace game {

// The data storage over the local store "rur3": ready 1000 ms after it registers, and it
// flushes the store once, on the next turn of the event loop, after any number of record
// changes in one turn.
class WebDataStorage : public AbstractDataStorage {
public:
    static constexpr const char* STORE_NAME = "rur3";
    static constexpr double READY_DELAY_MS = 1000;

    WebDataStorage() = default;
    ~WebDataStorage() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;
    // Opens the local store, takes it as the table data and schedules readiness.
    void load();

    bool flushPending() const { return _flushPending; }

protected:
    void onRecordAdded(const std::shared_ptr<TableRecord>& record) override;
    void onRecordRemoved(const std::shared_ptr<TableRecord>& record) override;
    void onRecordUpdate(const std::shared_ptr<TableRecord>& record, const std::string& column,
                        const platform::core::Value& value) override;

private:
    void requestFlush();

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Random> _random;
    bool _flushPending = false;
    platform::runtime::EventLoop::Handle _readyTimer = 0;
    platform::mvc::ScopedConnection _addedConnection;
    platform::mvc::ScopedConnection _removedConnection;
    platform::mvc::ScopedConnection _updateConnection;
    // Calls queued on the loop hold this weakly: they do nothing once the storage is gone.
    platform::core::Liveness _life;
};

}  // namespace game
