#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {

// SDL's audio with the mixer opened on it, for the devices of this folder. SDL and its
// mixer are one per process, so while a session is held, opening another gives the same
// one; the last holder closes them. A decoded sound or an opened stream holds the
// session it came from, so the library outlives every sound made with it.
class SdlAudioSession {
public:
    // Opens SDL audio on `driver` (SDL's own choice when empty) and the mixer; none when
    // either does not open (`why` says why).
    static std::shared_ptr<SdlAudioSession> open(const std::string& driver, std::string& why);
    ~SdlAudioSession();
    SdlAudioSession(const SdlAudioSession&) = delete;
    SdlAudioSession& operator=(const SdlAudioSession&) = delete;

    // Milliseconds of `bytes` of the mixer's decoded data, and the bytes of whole frames
    // that `ms` covers (rounded down).
    double msOf(uint64_t bytes) const;
    uint64_t bytesAt(double ms) const;

private:
    SdlAudioSession() = default;

    int _frequency = 0;
    int _bytesPerFrame = 0;
};

}  // namespace platform::audio
