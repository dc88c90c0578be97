/*
 * Loads sounds by address into a store of entries that later caches can share. `getSound` finds or
 * makes the entry, lets `load` check the address and read the file, and hands the sound on at once
 * or through the loop. A failure is marked with the number of the current start, which limits a
 * bad address to one attempt per start.
 */
#include "game/model/sound/AudioAsset.h"

#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/ContainedPath.h"

namespace game {

using platform::runtime::ApplicationFolders;

AudioAsset::Store* AudioAsset::_installed = nullptr;

// The store is chosen once, here, so installing another later does not move this cache. Counting
// up before use makes the first start 1, leaving 0 free to mean that no load failed.
AudioAsset::AudioAsset(std::shared_ptr<platform::audio::AudioDevice> device,
                       platform::runtime::EventLoop* loop)
    : _device(std::move(device)),
      _loop(loop),
      _store(_installed ? *_installed : _own),
      _start(++_store._starts) {
    for (const char* url : PRELOADED) getSound(url, {});
}

std::shared_ptr<const AudioAsset::Entry> AudioAsset::getSound(const std::string& url, Callback callback) {
    std::shared_ptr<Entry>& entry = _store._entries[url];
    if (entry && entry->sound) {
        if (callback) callback(entry->sound);
        return entry;
    }
    // An address that failed in start 2 is not tried again in start 2, but is in start 3.
    if (entry && entry->failedIn == _start) return entry;
    if (!entry) entry = std::make_shared<Entry>(Entry{url, nullptr, 0});
    if (!load(*entry)) {
        entry->failedIn = _start;
        return entry;
    }
    if (!callback) return entry;
    if (!_loop) {
        callback(entry->sound);
        return entry;
    }
    // The entry already holds its sound here, so a second request made before the loop's next turn
    // is answered at once, ahead of this one.
    _loop->callLater(
        _life.guard([callback = std::move(callback), sound = entry->sound] { callback(sound); }));
    return entry;
}

bool AudioAsset::load(Entry& entry) {
    const std::string& url = entry.url;
    std::string_view relative = url;
    bool schemed = false;
    for (const std::string_view scheme : {ApplicationFolders::APP_SCHEME, ApplicationFolders::STORAGE_SCHEME})
        if (!schemed && relative.substr(0, scheme.size()) == scheme) {
            relative.remove_prefix(scheme.size());
            schemed = true;
        }
    // Only the part after the scheme is checked, and this happens before the address is resolved
    // to a path on disk.
    const std::string refusal = schemed ? platform::runtime::ContainedPath::refusal(relative)
                                        : std::string("an address of neither folder");
    if (!refusal.empty()) {
        platform::core::Log::warning("audio: " + url + " refused (" + refusal + "), nothing plays");
        return false;
    }
    const auto path = ApplicationFolders::current().resolve(url);
    std::error_code error;
    // The overload with an error code reports a failed lookup as no file instead of throwing.
    if (!path || !std::filesystem::is_regular_file(*path, error)) {
        platform::core::Log::warning("audio: no file for " + url + ", nothing plays");
        return false;
    }
    entry.sound = _device->load(path->string(), url);
    // A device that gives no sound counts as a failed load, just like a missing file.
    return entry.sound != nullptr;
}

}  // namespace game
