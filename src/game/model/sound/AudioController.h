#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/RestartListener.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class NativeStage;
}

namespace game {

class CurrentScreen;
class InterviewAsset;
class IApplicationScreen;
class NtfApplicationScreenChanged;
class OpenedRoom;
class RoomAsset;

// The music and ambience that follow the screen. At each screen change the location of
// the screen shown picks them:
// - the preloader and the player's room: the main theme, after clearing every channel,
//   unless it is the music already;
// - the city map and a friend's map: the map's theme, the same way;
// - a room: the opened room's music, when it names one other than the current music
//   (the music channel cleared first), and its ambience, when it names one (restarted
//   even when it plays);
// - the laboratory: the music and ambience of its location's room record, each
//   restarted when named;
// - an interview: the opened room's music when named, and the interview's own ambience,
//   else the room's;
// - a mini-game: every channel cleared, then the opened room's music and ambience.
// A screen of any other kind changes nothing. The current music and ambience are then
// recorded: when the application goes to the background every channel is cleared, and
// when it comes back the recorded music and ambience start again from their beginnings.
// The game root's restart request ends its subscriptions and clears every channel; its
// removal (the end of its context, and the restart's removal of its mapping) does too.
class AudioController : public IService {
public:
    static constexpr const char* MAIN_THEME = AudioPlayer::MAIN_THEME;
    static constexpr const char* MAP_THEME = AudioPlayer::MAP_THEME;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    void onScreenChanged(const std::shared_ptr<IApplicationScreen>& screen);
    void onDeactivate();
    void onActivate();
    void onRestart();

    // What the last screen change left playing.
    const std::optional<std::string>& recordedMusic() const { return _music; }
    const std::optional<std::string>& recordedEmbient() const { return _embient; }

private:
    void theme(const char* theme);
    void room();
    void laboratory();
    void interview();
    void minigame();
    // The record of the room opened last, or none.
    std::shared_ptr<RoomAsset> openedRoom() const;

    std::shared_ptr<AudioPlayer> _audioPlayer;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfApplicationScreenChanged> _ntfApplicationScreenChanged;
    // The room play is mapped by the room's configuration, after this one: looked up
    // when a screen first needs it.
    platform::mvc::Injector* _injector = nullptr;
    mutable std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<platform::display::NativeStage> _stage;
    platform::mvc::ScopedConnection _screenChanged;
    platform::display::ScopedEventListener _activate;
    platform::display::ScopedEventListener _deactivate;
    RestartListener _restart;
    std::optional<std::string> _music;
    std::optional<std::string> _embient;
};

}  // namespace game
