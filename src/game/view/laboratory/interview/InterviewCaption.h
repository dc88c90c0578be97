#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class DisplayList;
class Image;
class TextField;
}  // namespace platform::display

namespace game {

class AudioPlayer;

// The typed caption over a black backdrop on top of the stage: one text unit every
// STEP_MS with the case-start sound looping on the looped-sounds channel (its volume at
// SOUND_VOLUME meanwhile), a HOLD_MS pause once the last character is seen, a fade to
// black, then the backdrop and the text go and `then` runs. Its timers and the fade's
// callback belong to it: `cancel` (and its end) stops them, stops the sound if it still
// plays, gives the channel its volume back and takes the caption off the stage.
class InterviewCaption {
public:
    static constexpr double STEP_MS = 65;
    static constexpr double HOLD_MS = 1000;
    static constexpr double SOUND_VOLUME = 0.7;
    static constexpr const char* SOUND = "app:/common/sounds/sounds/CaseStart.mp3";
    static constexpr float FIELD_HEIGHT = 200;

    InterviewCaption(std::shared_ptr<platform::runtime::EventLoop> loop,
                     std::shared_ptr<AudioPlayer> audioPlayer,
                     std::shared_ptr<platform::display::DisplayList> displayList);
    ~InterviewCaption();
    InterviewCaption(const InterviewCaption&) = delete;
    InterviewCaption& operator=(const InterviewCaption&) = delete;

    // The size of the caption's font for a view port: 50 up to an aspect of 1.6 (rounded
    // to two decimals), else 60.
    static float fontSize(float width, float height);

    // Starts typing `text` (a caption in the text layer's markup); one caption at a time:
    // a running one is cancelled first.
    void type(const std::string& text, std::function<void()> then);
    void cancel();

    bool running() const { return static_cast<bool>(_field); }
    // The part of the caption shown so far; empty when none runs.
    std::string shownText() const;
    bool soundPlaying() const { return _soundPlaying; }

private:
    void step();
    void typed();
    void stopSound();
    void removeDisplay();

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    std::shared_ptr<platform::display::Image> _backdrop;
    std::shared_ptr<platform::display::TextField> _field;
    std::string _text;
    std::size_t _units = 0;
    std::size_t _length = 0;
    double _volume = 1;
    bool _soundPlaying = false;
    std::function<void()> _then;
    platform::runtime::EventLoop::Handle _timer = 0;
    platform::core::Liveness _life;
};

}  // namespace game
