#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::audio {

// A PCM stream as the mixer's output takes it: the samples still to play and the gain
// they play at (the stream's volume times the device's), read on SDL's audio thread
// under the session's lock.
struct PcmSource {
    std::deque<int16_t> samples;
    double volume = 1;
    double global = 1;
};

// SDL's audio with the mixer opened on it, for the devices of this folder. SDL and its
// mixer are one per process, so while a session is held, opening another gives the same
// one; the last holder closes them. A decoded sound or an opened stream holds the
// session it came from, so the library outlives every sound made with it. The PCM
// sources added to it are mixed into the mixer's output after its channels.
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

    int frequency() const { return _frequency; }
    int outputs() const { return _outputs; }
    // Whether the output's samples are signed 16 bits, as PCM sources are.
    bool takesPcm() const { return _pcmFormat; }

    // The lock of the sources and of their members.
    std::mutex& pcmLock() { return _pcmLock; }
    // Adds and removes a source, under the lock; once removed it is no more read.
    void addPcm(const std::shared_ptr<PcmSource>& source);
    void removePcm(const std::shared_ptr<PcmSource>& source);

private:
    SdlAudioSession() = default;
    static void mixPcm(void* session, uint8_t* stream, int length);

    int _frequency = 0;
    int _outputs = 0;
    int _bytesPerFrame = 0;
    bool _pcmFormat = false;
    std::mutex _pcmLock;
    std::vector<std::shared_ptr<PcmSource>> _sources;
    std::vector<int16_t> _scratch;
};

}  // namespace platform::audio
