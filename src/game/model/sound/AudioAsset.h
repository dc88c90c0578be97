#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Liveness.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// The sounds loaded by address ("app:/…" or "app-storage:/…"), each loaded once and kept.
// One store holds them for the whole run: the run installs it, and every start's cache
// takes its sounds from it and never drops one. Without an installed store (a player of
// its own, in a test) each cache keeps a store of its own.
//
// A load reads the file through the audio device; it completes on the loop's next turn
// (at once without a loop), and the sound is then handed over. An address that is
// refused (one that climbs out of its folder, or has no scheme of the two) or names no
// file is logged, and its sound is never handed over; its entry stays, and a later start
// may ask for it again, once.
class AudioAsset {
public:
    using Sound = std::shared_ptr<platform::audio::AudioDevice::Sound>;
    using Callback = std::function<void(const Sound&)>;

    // Loaded when a cache is made: the effects the game plays first.
    static constexpr std::array<const char*, 4> PRELOADED = {
        "app:/common/sounds/sounds/Click.mp3", "app:/common/sounds/sounds/FoldItem.mp3",
        "app:/common/sounds/sounds/Unfold.mp3", "app:/common/sounds/sounds/HogClick.mp3"};

    struct Entry {
        std::string url;
        // None while it is not loaded.
        Sound sound;
        // The start in which its load failed last; 0: none did.
        uint64_t failedIn = 0;
    };

    class Store {
    private:
        friend class AudioAsset;
        std::map<std::string, std::shared_ptr<Entry>> _entries;
        uint64_t _starts = 0;
    };
    // The run's store (none: each cache keeps its own).
    static void installStore(Store* store) { _installed = store; }
    static Store* installedStore() { return _installed; }

    AudioAsset(std::shared_ptr<platform::audio::AudioDevice> device, platform::runtime::EventLoop* loop);
    AudioAsset(const AudioAsset&) = delete;
    AudioAsset& operator=(const AudioAsset&) = delete;

    // Hands the sound of `url` to `callback`: at once when it is loaded already, else once
    // its load has completed; never when it cannot be loaded. Gives the entry.
    std::shared_ptr<const Entry> getSound(const std::string& url, Callback callback);

private:
    // Loads the entry's sound now; false when it cannot be loaded (logged).
    bool load(Entry& entry);

    static Store* _installed;

    std::shared_ptr<platform::audio::AudioDevice> _device;
    platform::runtime::EventLoop* _loop;
    Store _own;
    Store& _store;
    uint64_t _start;
    platform::core::Liveness _life;
};

}  // namespace game
