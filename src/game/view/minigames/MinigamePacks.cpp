/*
 * Waits for two packs to become playable and then tells its owner once, through either ready or
 * failed. The callbacks are copied to locals before the watch is cleared, because clearing empties
 * the stored ones. A failure lets the packs go, a success keeps them.
 */
#include "game/view/minigames/MinigamePacks.h"

#include <utility>

#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"

namespace game {

void MinigamePacks::watch(platform::runtime::EventLoop& loop, const IResourceRefer::Items& dictionary,
                          std::array<Pack, 2> packs, Ready ready, Failed failed) {
    // A new watch replaces the one before: its timer stops and its callbacks are dropped unheard.
    release();
    _loop = &loop;
    _packs = std::move(packs);
    _ready = std::move(ready);
    _failed = std::move(failed);
    for (size_t i = 0; i < _packs.size(); ++i) {
        const auto found = dictionary.find(_packs[i].alias);
        _items[i] = found == dictionary.end()
                        ? nullptr
                        : std::dynamic_pointer_cast<VectorAnimZipResourceItem>(found->second);
        if (!_items[i] || _items[i]->hasError()) {
            const auto reason = "the pack " + _packs[i].name + " could not be loaded" +
                                (_items[i] ? ": " + _items[i]->error() : std::string());
            const auto failedNow = _failed;
            release();
            failedNow(reason);
            return;
        }
    }
    _pollTimer = _loop->setInterval([this] { poll(); }, POLL_MS);
    // Packs that are already playable need not wait for the first tick, so ready may run before
    // watch returns. The timer is stored by then, which lets cancel stop it.
    poll();
}

void MinigamePacks::poll() {
    for (size_t i = 0; i < _packs.size(); ++i)
        if (_items[i]->conversionFailed()) {
            const auto reason = "the pack " + _packs[i].name + " holds no playable animation";
            const auto failedNow = _failed;
            release();
            failedNow(reason);
            return;
        }
    for (const auto& item : _items)
        if (!item->library()) return;
    // The packs stay held for the owner's build.
    const auto readyNow = _ready;
    cancel();
    readyNow();
}

void MinigamePacks::cancel() {
    if (_pollTimer && _loop) _loop->cancel(_pollTimer);
    _pollTimer = 0;
    _ready = nullptr;
    _failed = nullptr;
}

void MinigamePacks::release() {
    cancel();
    for (auto& item : _items) item.reset();
}

}  // namespace game
