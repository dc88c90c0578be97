#pragma once

#include <memory>
#include <string>

#include "game/model/sound/AudioChenals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/display/IAnimatable.h"

namespace game {

// One sound added to a channel of the mixer: the loaded sound, its playback handle on
// the device (none until it plays, and none when the device refuses it), the volume it
// plays at and the one volume ramp it may be running. A ramp is linear and advances on
// the juggler of the current start; while that juggler's time scale is 0 (or there is
// none), a ramp jumps a whole second at once, which ends any ramp of up to a second at
// its target. A sound that repeats is played again from its offset when its playback ends.
class ChannelObject final : public platform::display::IAnimatable,
                            public std::enable_shared_from_this<ChannelObject> {
public:
    // The length of fade-ins, fades on clearing and volume glides, in seconds.
    static constexpr double FADE_OUT_DURATION = 1;
    // The glide of an immediate volume change.
    static constexpr double IMMEDIATE_DURATION = 0.01;

    ChannelObject(std::shared_ptr<platform::audio::AudioDevice> device,
                  std::shared_ptr<platform::audio::AudioDevice::Sound> sound, AudioChenals channel,
                  double maxGlobalVolume, bool autoLoop);

    // The sound's address: its identity.
    const std::string& name() const { return _sound->name(); }
    AudioChenals channel() const { return _channel; }
    bool autoLoop() const { return _autoLoop; }

    // Starts the playback `startTime` ms into the sound (each repeat of a repeating one
    // starts there too); with `fadeIn` silent, ramping to its volume in a second. Nothing
    // more happens when the device gives no handle.
    void play(bool fadeIn, double startTime);
    // Stops the playback, if any, with its ramp, and no longer hears its end.
    void stopPlay();

    // A ramp from the volume now to `target` over `duration` seconds, in place of the one
    // running; dropped for a sound without a playback.
    void changeSoundChannel(double duration, double target);
    double maxGlobalVolume() const { return _maxGlobalVolume; }
    // Keeps the volume and, while it plays, glides to it in a second.
    void setMaxGlobalVolume(double value);
    // Keeps the volume and glides to it in 0.01 s.
    void changeVolumeImmediately(double value);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return _rampDone; }

    // The playback's handle (0: none) and the volume it plays at now.
    platform::audio::AudioDevice::SoundId handle() const { return _handle; }
    double volume() const { return _volume; }
    bool ramping() const { return _ramping; }

private:
    void setVolume(double value);
    void takeOffJuggler();
    void ended();

    std::shared_ptr<platform::audio::AudioDevice> _device;
    std::shared_ptr<platform::audio::AudioDevice::Sound> _sound;
    AudioChenals _channel;
    double _maxGlobalVolume;
    bool _autoLoop;
    double _startTime = 0;
    platform::audio::AudioDevice::SoundId _handle = 0;
    double _volume = 0;
    // The ramp: its length, time left, time gone, and the volumes it runs between.
    double _duration = 0;
    double _left = -1;
    double _elapsed = 0;
    double _from = 0;
    double _to = 0;
    bool _ramping = false;
    bool _rampDone = false;
};

}  // namespace game
