/*
 * Connects the abstract storage to the local store and the event loop. Injection must come first,
 * then register_ sets up the table defaults, subscribes to the record notifications and loads the
 * store. Each notification ends in requestFlush, which folds the changes of one turn into one
 * write.
 */
#include "game/model/dataStorage/WebDataStorage.h"

#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "platform/core/Random.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

WebDataStorage::~WebDataStorage() {
    // A handle of 0 means that no timer is waiting.
    if (_loop && _readyTimer) _loop->cancel(_readyTimer);
}

void WebDataStorage::inject(platform::mvc::Injector& in) {
    AbstractDataStorage::inject(in);
    in.fill(_loop, _random);
}

void WebDataStorage::register_() {
    // Comes before readiness is announced, because DataTableType::columns throws until the
    // defaults are set up.
    DataTableType::setUp(static_cast<double>(_loop->clock().nowMs()), *_random);
    _addedConnection = _recordAdded->add(this, &WebDataStorage::onRecordAdded);
    _removedConnection = _recordRemoved->add(this, &WebDataStorage::onRecordRemoved);
    _updateConnection = _recordUpdate->add(this, &WebDataStorage::onRecordUpdate);
    load();
}

void WebDataStorage::remove() {
    _addedConnection.reset();
    _removedConnection.reset();
    _updateConnection.reset();
}

void WebDataStorage::load() {
    _tableData = platform::runtime::LocalStoreRegistry::current().open(STORE_NAME);
    _readyTimer = _loop->setTimeout(_life.guard([this] {
        // Cleared first, so the destructor does not cancel a timer that has already run.
        _readyTimer = 0;
        complete();
    }),
                                    READY_DELAY_MS);
}

void WebDataStorage::onRecordAdded(const std::shared_ptr<TableRecord>&) {
    requestFlush();
}

void WebDataStorage::onRecordRemoved(const std::shared_ptr<TableRecord>&) {
    requestFlush();
}

void WebDataStorage::onRecordUpdate(const std::shared_ptr<TableRecord>&, const std::string&,
                                    const platform::core::Value&) {
    requestFlush();
}

void WebDataStorage::requestFlush() {
    // Three changes in one turn queue one call: the first sets the flag and the other two return
    // here.
    if (_flushPending) return;
    _flushPending = true;
    // The store goes with the call: a flush that was asked for runs even when the
    // storage has ended in between (a restart).
    _loop->callLater([this, alive = _life.watch(), store = _tableData] {
        // Cleared before the flush, so a later change can queue the next one.
        if (alive) _flushPending = false;
        if (store) store->flush();
    });
}

}  // namespace game
