#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/minigame/MinigamePairBoard.h"
#include "game/view/minigames/MinigamePacks.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::anim {
class TimelineMovie;
class VectorAnimClip;
}  // namespace platform::anim
namespace platform::core {
class Random;
}
namespace platform::display {
class BlurFilter;
class DisplayObject;
class Image;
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
class MinigamePairItemView;
class MinigamePairView;
class NtfCloseRoom;
class NtfMiniGameComplited;
class NtfMiniGameReady;
class NtfMinigamePairItemClicked;
class NtfMinigamePairItemMach;
class NtfPlayRoomFreezeTime;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfUpdateMinigameProgress;
class OpenedRoom;
class PlayRoomScore;
class RoomTopMenuView;
class UserHealth;

// Plays the pair game in its view. It loads the board pack and one picture pack of the
// room's skill level, waits (polling every 100 ms) until both animations are converted,
// then lays out the level's board: one of its options drawn at random, the pictures
// shuffled and dealt two boxes each (MinigamePairBoard keeps the rules). Taps on the boxes
// and the ends of their sequences drive the board; the board's answers play the boxes'
// sequences and sounds and show the progress. A power-up's match (a match with no name)
// matches the first pair still to find. When the last pair is matched the clock freezes,
// the control panel stops taking touches, and the completion is reported: at once, or,
// with a reward item for a mini-game task of this room, when its picture is collected or
// 10 s after it appeared, whichever comes first, once.
//
// A board that cannot be built (a pack missing or broken, no layout for the level, an
// odd number of boxes, too few pictures) is reported to the error endpoint and the room
// is closed. Pause blurs the game, stops its boxes and its tweens and mutes it; resume
// gives back the volume it had. Destroyed, it cancels its polling and the reward's
// timer, lets go of the packs and stops listening.
class MinigamePairMediator : public IResourceRefer,
                             public std::enable_shared_from_this<MinigamePairMediator> {
public:
    static constexpr const char* BOARD_PACK = "common/minigames/minigame_pair_ui.zip";
    static constexpr const char* SCREEN_ALIAS = "screen";
    static constexpr const char* ITEMS_ALIAS = "items";
    static constexpr const char* GAME_NAME = "pair";
    static constexpr double REWARD_LIMIT_MS = 10000;
    static constexpr float PAUSE_BLUR = 5;
    static constexpr float PAUSE_RESOLUTION = 0.9f;

    MinigamePairMediator();
    ~MinigamePairMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // The pictures not yet matched, in dealing order; none before the board is built.
    std::vector<std::string> itemsInStack() const;
    // None before the board is built.
    const MinigamePairBoard* board() const { return _board.get(); }
    const std::map<std::string, std::shared_ptr<MinigamePairItemView>>& boxes() const { return _boxes; }
    const std::shared_ptr<MinigameAnimateItem>& reward() const { return _reward; }
    // The picture pack drawn for this game; empty before the packs are asked for.
    const std::string& picturePack() const { return _picturePack; }

private:
    void buildOrFail();
    void build();
    void stretch(platform::display::DisplayObject& board);
    void fail(const std::string& reason);
    void stop();
    void syncSelection();
    void onSequenceChanged(const MinigamePairBoard::Box& box);
    void onProgress(int32_t found, int32_t all);
    void onCompleted();
    std::optional<std::string> rewardPicture() const;
    void report();
    void pause();
    void resume();

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<MinigamePairView> _view;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<PlayRoomScore> _score;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<NtfMinigamePairItemClicked> _ntfClicked;
    std::shared_ptr<NtfMinigamePairItemMach> _ntfMach;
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

    int32_t _level = 1;
    std::string _picturePack;
    bool _registered = false;
    bool _failed = false;
    bool _reported = false;
    MinigamePacks _packs;
    // The copies of the two packs' root clips: the board is taken out of the first, the
    // pictures are read from the second.
    std::shared_ptr<platform::anim::VectorAnimClip> _boardRoot;
    std::shared_ptr<platform::anim::VectorAnimClip> _picturesRoot;
    std::unique_ptr<MinigamePairBoard> _board;
    std::map<std::string, std::shared_ptr<MinigamePairItemView>> _boxes;
    std::vector<platform::display::ScopedEventListener> _sequenceEnds;
    std::vector<platform::anim::TimelineMovie*> _standing;
    std::shared_ptr<platform::display::BlurFilter> _blur;
    std::optional<double> _savedVolume;
    std::shared_ptr<MinigameAnimateItem> _reward;
    platform::runtime::EventLoop::Handle _rewardTimer = 0;

    platform::mvc::ScopedConnection _clicked;
    platform::mvc::ScopedConnection _mach;
    platform::mvc::ScopedConnection _paused;
    platform::mvc::ScopedConnection _resumed;
    platform::core::Liveness _life;
};

}  // namespace game
