#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class VectorAnimZipResourceItem;

// The two animation packs a mini-game's board is drawn from, as the loader hands them over.
// A pack's animation is playable only some time after the loader reported the pack, so both
// are looked at every 100 ms until they are; the watch ends with its owner or `release`.
class MinigamePacks {
public:
    struct Pack {
        std::string alias;  // its key in the loader's answer
        std::string name;   // its address, for the messages
    };
    using Ready = std::function<void()>;
    using Failed = std::function<void(const std::string& reason)>;
    static constexpr double POLL_MS = 100;

    MinigamePacks() = default;
    MinigamePacks(const MinigamePacks&) = delete;
    MinigamePacks& operator=(const MinigamePacks&) = delete;
    ~MinigamePacks() { release(); }

    // Takes both packs from the loader's answer. `ready` runs once when both animations are
    // playable (at once when they already are); `failed` once with the reason when a pack is
    // missing, broken, or holds no playable animation.
    void watch(platform::runtime::EventLoop& loop, const IResourceRefer::Items& dictionary,
               std::array<Pack, 2> packs, Ready ready, Failed failed);
    // Stops the watch; the packs stay held.
    void cancel();
    // Stops the watch and lets the packs go.
    void release();

    const std::shared_ptr<VectorAnimZipResourceItem>& item(size_t index) const { return _items.at(index); }

private:
    void poll();

    platform::runtime::EventLoop* _loop = nullptr;
    std::array<Pack, 2> _packs;
    std::array<std::shared_ptr<VectorAnimZipResourceItem>, 2> _items;
    Ready _ready;
    Failed _failed;
    platform::runtime::EventLoop::Handle _pollTimer = 0;
};

}  // namespace game
