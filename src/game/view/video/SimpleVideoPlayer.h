#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class AudioPlayer;

// Plays one full-screen video of the application storage by name, started by registering
// it as an actor. This build has no video decoder: every video fails to play, which is
// traced, and the player ends as a played video ends, so that its caller goes on: the
// screen fades to black, then `completeCallback` runs. The fade stays until the caller
// lifts it. `watched` stays false, since nothing was seen.
class SimpleVideoPlayer : public IActor {
public:
    static constexpr const char* PATH_EXTERNAL = "app-storage:/common/video/";
    static constexpr const char* INTRO = "intro";
    static constexpr const char* AFTER_CASE = "after_case";

    explicit SimpleVideoPlayer(std::string name);

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Ends the video, once.
    void remove() override;

    // The storage file of the video: the intro in Russian for a Russian game, every other
    // video in English.
    std::string file() const;
    bool watched() const { return _watched; }

    std::function<void()> completeCallback;

private:
    std::string _name;
    std::shared_ptr<AudioPlayer> _audioPlayer;
    bool _watched = false;
    bool _ended = false;
};

}  // namespace game
