#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/view/minigames/MinigamePacks.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {
class VectorAnimClip;
}
namespace platform::core {
class Random;
}
namespace platform::display {
class BlurFilter;
class DisplayObjectContainer;
class GlowFilter;
class Tween;
}  // namespace platform::display
namespace platform::mvc {
class Injector;
}

namespace game {

class Assets;
class AudioPlayer;
class CaseProfile;
class CommonAssets;
class ErrorReportSender;
class ItemsController;
class MinigameAnimateItem;
class MinigameHexagonRoomAsset;
class MinigameHexagonTiles;
class MinigameHexagonView;
class NtfCloseRoom;
class NtfHexagonItemMach;
class NtfHexagonPositionChanged;
class NtfMiniGameComplited;
class NtfMiniGameReady;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfStartMinigame;
class NtfUpdateMinigameProgress;
class OpenedRoom;
class PlayRoomScore;
class ScreenSize;
class UserHealth;

// Plays the hexagon game in its view. It chooses the picture (the location a mini-game
// task asks for once that task's attempts are used up, else another active location
// with a picture), loads its pack and the board's back, waits (polling every 100 ms)
// until both are converted, then shows the back and the level clip of the room's skill
// level, scaled to the screen and centred, with its tiles at home, and the start button.
// Start shuffles the tiles over their own places; the player drags them home, the
// power-ups home one each. When every tile is home the board flashes, the clock freezes
// and the completion is reported once: true only on the required picture, and then,
// with a reward item for a mini-game task of this room, when it is collected or 10 s
// after it appeared.
//
// A board that cannot be built (no picture to show for a task, a pack missing or broken,
// no level clip for the skill level, a part that is no tile, two tiles of one name) is
// reported to the error endpoint and the room is closed with its energy back. Pause
// blurs and freezes the game and mutes it; resume gives back the volume it had.
// Destroyed, it cancels its polling, its tweens and the reward's timer.
class MinigameHexagonMediator : public IResourceRefer,
                                public std::enable_shared_from_this<MinigameHexagonMediator> {
public:
    static constexpr const char* BACK_PACK = "common/minigames/minigame_hexagon_back.zip";
    static constexpr const char* SCREEN_ALIAS = "screen";
    static constexpr const char* BACK_ALIAS = "bg";
    static constexpr const char* GAME_NAME = "hexagon";
    static constexpr double REWARD_LIMIT_MS = 10000;
    static constexpr double FLASH_SECONDS = 0.3;
    static constexpr const char* MATCH_SOUNDS[] = {"app:/common/sounds/sounds/FishesMatched1.mp3",
                                                   "app:/common/sounds/sounds/FishesMatched2.mp3",
                                                   "app:/common/sounds/sounds/FishesMatched3.mp3"};

    MinigameHexagonMediator();
    ~MinigameHexagonMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // The picture to play: see the class comment. None when the configuration has no
    // picture to offer; keeps whether the picture counts for the task (the value the
    // completion reports). Fails with a core::Error when a mini-game task names a location
    // without a picture.
    std::shared_ptr<MinigameHexagonRoomAsset> getRandomOpenedRoom();

private:
    void buildOrFail();
    void build();
    void layout(platform::display::DisplayObjectContainer& back,
                platform::display::DisplayObjectContainer& level);
    void start();
    void onMoveEnded(size_t tile, bool byGame);
    void homeCheck(size_t tile);
    void redrawOutline(size_t tile);
    void completionTest();
    void flash();
    void afterFlash();
    std::optional<std::string> rewardPicture() const;
    void report(bool value);
    void playMatch();
    void powerUp();
    void fail(const std::string& reason);
    void stop();
    void pause();
    void resume();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<MinigameHexagonView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfHexagonPositionChanged> _ntfPosition;
    std::shared_ptr<NtfHexagonItemMach> _ntfMach;
    std::shared_ptr<NtfStartMinigame> _ntfStart;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfUpdateMinigameProgress> _ntfProgress;
    std::shared_ptr<NtfMiniGameReady> _ntfReady;
    std::shared_ptr<NtfPlayRoomFreezeTime> _ntfFreeze;
    std::shared_ptr<NtfMiniGameComplited> _ntfComplited;
    std::shared_ptr<NtfCloseRoom> _ntfCloseRoom;
    // Not every context has these.
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<ErrorReportSender> _errorReports;
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<ScreenSize> _screenSize;

    int32_t _level = 1;
    std::shared_ptr<MinigameHexagonRoomAsset> _picture;
    std::string _picturePack;
    std::string _choiceError;
    bool _requiredReady = false;
    bool _registered = false;
    bool _failed = false;
    bool _reported = false;
    bool _started = false;
    bool _readySent = false;
    bool _flashDone = false;
    MinigamePacks _packs;
    std::shared_ptr<platform::anim::VectorAnimClip> _pictureRoot;
    std::shared_ptr<platform::anim::VectorAnimClip> _backRoot;
    std::shared_ptr<platform::display::DisplayObjectContainer> _levelClip;
    std::shared_ptr<MinigameHexagonTiles> _tiles;
    std::shared_ptr<platform::display::GlowFilter> _flash;
    std::shared_ptr<platform::display::Tween> _flashTween;
    std::shared_ptr<platform::display::BlurFilter> _blur;
    std::optional<double> _savedVolume;
    std::shared_ptr<MinigameAnimateItem> _reward;
    platform::runtime::EventLoop::Handle _rewardTimer = 0;

    platform::mvc::ScopedConnection _position;
    platform::mvc::ScopedConnection _mach;
    platform::mvc::ScopedConnection _startNtf;
    platform::mvc::ScopedConnection _paused;
    platform::mvc::ScopedConnection _resumed;
    platform::core::Liveness _life;
};

}  // namespace game
