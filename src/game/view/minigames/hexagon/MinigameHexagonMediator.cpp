/*
 * Takes a hexagon puzzle from the choice of its picture to the report of its result. The loader's
 * answer leads through the pack watch to build, and the start signal to the shuffle; from then on
 * ended moves pass through homeCheck to completionTest, and a completed board through flash and
 * afterFlash to report. Flags such as _started, _readySent, _flashDone and _reported are set once
 * and not cleared, so these stages do not repeat. Errors in the choice, the packs or the build go
 * to fail, which closes the room.
 */
#include "game/view/minigames/hexagon/MinigameHexagonMediator.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/minigames/MinigameHexagonAsset.h"
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"
#include "game/asset/common/minigames/MinigameHexagonRoomAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/QuestTaskMiniGame.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/minigame/MinigameHexagonPicture.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfHexagonPositionChanged.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfStartMinigame.h"
#include "game/notify/NtfUpdateMinigameProgress.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/minigames/MinigameAnimateItem.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "game/view/minigames/hexagon/MinigameHexagonView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;
namespace pa = platform::anim;

namespace {

constexpr uint32_t LEVEL_GLOW = 0x89D2D1;
constexpr uint32_t FLASH_GLOW = 0xFFD800;
// Out of place: grey and 80 % opaque.
constexpr pd::ColorMatrixFilter::Matrix4x5 MISPLACED{0.23f, 0.33f, 0.23f, 0, 0, 0.23f, 0.33f, 0.23f, 0,    0,
                                                     0.33f, 0.33f, 0.33f, 0, 0, 0,     0,     0,     0.8f, 0};

// Null both when no child has the name and when that child is no container, so a caller needs one
// check for the two cases.
pd::DisplayObjectContainer* containerChild(const pd::DisplayObjectContainer& parent,
                                           const std::string& name) {
    return dynamic_cast<pd::DisplayObjectContainer*>(parent.getChildByName(name));
}

}  // namespace

MinigameHexagonMediator::MinigameHexagonMediator() : _blur(std::make_shared<pd::BlurFilter>(5, 5, 0.9f)) {}

MinigameHexagonMediator::~MinigameHexagonMediator() = default;

void MinigameHexagonMediator::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_view, _assets, _openedRoom, _score, _audio, _loop, _random, _ntfPosition, _ntfMach, _ntfStart,
            _ntfPaused, _ntfResumed, _ntfProgress, _ntfReady, _ntfFreeze, _ntfComplited, _ntfCloseRoom);
    // A context may lack these services, and then their pointers stay null. Code that uses them
    // tests first, except that fail hands _health on as a pointer that may be null.
    fillIfMapped(in, _common);
    fillIfMapped(in, _caseProfile);
    fillIfMapped(in, _items);
    fillIfMapped(in, _errorReports);
    fillIfMapped(in, _health);
    fillIfMapped(in, _screenSize);
}

void MinigameHexagonMediator::initialize() {
    _position = _ntfPosition->add([this](const std::shared_ptr<pd::Image>& hex) {
        if (!_tiles) return;
        if (const auto index = _tiles->indexOf(hex.get())) homeCheck(*index);
    });
    _paused = _ntfPaused->add([this] { pause(); });
    _resumed = _ntfResumed->add([this] { resume(); });
    _registered = true;
    // shared_from_this needs the mediator to be held by a shared_ptr. _registered tells destroy
    // that there is a refer to take back.
    _assets->registerRefer(shared_from_this());
}

// Gathers the active mini-game tasks that name a location, the active locations and the pictures'
// room names, and lets MinigameHexagonPicture choose among them. Null means that there is no such
// game in the configuration or that nothing was chosen.
std::shared_ptr<MinigameHexagonRoomAsset> MinigameHexagonMediator::getRandomOpenedRoom() {
    // Cleared first, so that an early return does not leave the value of an earlier choice.
    _requiredReady = false;
    const auto games = _common ? _common->minigameHexagonAssetList() : nullptr;
    const auto game = games ? games->getMinigameHexagonAsset(GAME_NAME) : nullptr;
    if (!game) return nullptr;
    std::vector<MinigameHexagonPicture::Task> tasks;
    if (_caseProfile)
        for (const auto& task : _caseProfile->allActiveTasks()) {
            const auto minigame = std::dynamic_pointer_cast<QuestTaskMiniGame>(task);
            const auto asset =
                minigame ? std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(task->taskAsset()) : nullptr;
            if (asset && asset->locationID() && !asset->locationID()->empty())
                tasks.push_back({*asset->locationID(), minigame->attemptsCount(), asset->maxAttempts()});
        }
    std::set<std::string> active;
    if (_caseProfile)
        for (const auto& location : _caseProfile->locations())
            if (location && location->active()) active.insert(location->locationName());
    std::vector<std::string> pictures;
    // The choice comes back as an index into rooms(), so a room without a name still takes its
    // place in the list as "".
    for (const auto& entry : game->rooms()) pictures.push_back(entry->roomName().value_or(""));
    const auto choice = MinigameHexagonPicture::choose(
        tasks, pictures, [&active](const std::string& location) { return active.count(location) > 0; },
        *_random);
    _requiredReady = choice.requiredReady;
    return choice.picture ? game->rooms().at(*choice.picture) : nullptr;
}

void MinigameHexagonMediator::resourceList(std::vector<ResourceParam>& list) {
    const auto& profile = _view->info() ? _view->info()->roomProfile() : nullptr;
    // Without a profile the level is 1, and build then looks for the clip "level1".
    _level = profile ? profile->skillLevel() : 1;
    try {
        _picture = getRandomOpenedRoom();
    } catch (const platform::core::Error& e) {
        // Reported once the loader answers: a refer cannot leave while it is being asked.
        _choiceError = e.what();
        return;
    }
    // As with a thrown error, nothing is asked of the loader, and the reason waits in _choiceError
    // until resourcesComplete hands it to fail.
    if (!_picture || !_picture->src() || _picture->src()->empty()) {
        _choiceError = "the configuration has no picture to show";
        return;
    }
    _picturePack = *_picture->src();
    list.emplace_back(_picturePack, ResourceType::VECTOR_ANIM_ZIP, std::string(SCREEN_ALIAS));
    list.emplace_back(BACK_PACK, ResourceType::VECTOR_ANIM_ZIP, std::string(BACK_ALIAS));
}

void MinigameHexagonMediator::resourcesComplete(const Items& dictionary) {
    // An answer after a failure or a finished build is ignored. One that comes while the packs are
    // still being watched starts the watch anew.
    if (_failed || _tiles) return;
    if (!_choiceError.empty()) {
        fail(_choiceError);
        return;
    }
    // The order given here is the index used in build: 0 is the picture, 1 the back.
    _packs.watch(*_loop, dictionary, {{{SCREEN_ALIAS, _picturePack}, {BACK_ALIAS, BACK_PACK}}},
                 _life.guard([this] { buildOrFail(); }),
                 _life.guard([this](const std::string& reason) { fail(reason); }));
}

// Runs as the watch's ready callback and turns an error thrown by build into fail. The clip and
// tile checks in build come before its first addChild, so when one of them throws the view has
// gained no children.
void MinigameHexagonMediator::buildOrFail() {
    try {
        build();
    } catch (const platform::core::Error& e) {
        fail(e.what());
    }
}

void MinigameHexagonMediator::build() {
    // The clips are stopped, hidden and taken apart below, so this is done on copies and not on
    // the libraries the packs hold.
    _pictureRoot = _packs.item(0)->library()->copy();
    _backRoot = _packs.item(1)->library()->copy();
    _pictureRoot->stop();
    _backRoot->stop();
    pd::DisplayObjectContainer* screen = containerChild(*_pictureRoot, SCREEN_ALIAS);
    if (!screen) throw platform::core::Error(_picturePack + " has no \"screen\"");
    const std::string levelName = "level" + std::to_string(_level);
    pd::DisplayObjectContainer* level = containerChild(*screen, levelName);
    if (!level) throw platform::core::Error(_picturePack + " has no " + levelName);
    pd::DisplayObjectContainer* back = containerChild(*_backRoot, SCREEN_ALIAS);
    if (!back) throw platform::core::Error(std::string(BACK_PACK) + " has no \"screen\"");

    std::vector<MinigameHexagonBoard::Tile> tiles;
    std::vector<std::shared_ptr<pd::Image>> hexes;
    for (const auto& part : level->children()) {
        // Tiles are told apart by name, so a nameless part is passed over as no tile. A named part
        // that is no image is an error, not something to skip.
        if (part->name().empty()) continue;
        auto hex = std::dynamic_pointer_cast<pd::Image>(part);
        if (!hex)
            throw platform::core::Error(levelName + " of " + _picturePack + ": the part \"" + part->name() +
                                        "\" is no tile picture");
        // Where the picture lies in the level clip becomes the tile's home. Both lists grow
        // together, so index i means the same tile in each and later in the board and the views.
        tiles.push_back({hex->name(), {hex->x(), hex->y()}});
        hexes.push_back(std::move(hex));
    }
    MinigameHexagonBoard board(std::move(tiles));  // throws on no tile or a name twice

    for (const auto& part : screen->children())
        if (part.get() != level) part->setVisible(false);
    // Takes shared ownership before the removal, since leaving the parent gives up the reference
    // the parent held.
    _levelClip = std::static_pointer_cast<pd::DisplayObjectContainer>(level->shared_from_this());
    _levelClip->removeFromParent();
    const auto backClip = std::static_pointer_cast<pd::DisplayObjectContainer>(back->shared_from_this());
    backClip->removeFromParent();
    layout(*backClip, *_levelClip);
    // The back is added first and so lies beneath the level.
    _view->addChild(backClip);
    _view->addChild(_levelClip);
    _levelClip->setFilter(std::make_shared<pd::GlowFilter>(LEVEL_GLOW, 1.f, 2.f));

    _tiles = std::make_shared<MinigameHexagonTiles>(std::move(board), hexes, _levelClip);
    _tiles->setMoveEnded([this](size_t tile, bool byGame) { onMoveEnded(tile, byGame); });
    _tiles->setExchanged(
        [this] { _audio->startPlaySound(MinigameHexagonTiles::MOVE_SOUND, AudioChenals::EFFECTS); });
    std::vector<std::shared_ptr<MinigameHexView>> views;
    for (const auto& hex : hexes) {
        auto view = std::make_shared<MinigameHexView>(hex, _tiles);
        views.push_back(view);
        // Counts one per tile. completionTest sets the matching found count, and the progress
        // signal goes out after both.
        _score->minigameItemsAll += 1;
    }
    _tiles->setViews(views);
    // On the stage each tile's mediator takes its picture in.
    for (const auto& view : views) _levelClip->addChild(view);
    _ntfProgress->dispatch();

    // The picture stays whole until this signal; the shuffle happens in start.
    _startNtf = _ntfStart->addOnce([this] { start(); });
    if (_injector->hasMapping<RoomTopMenuView>())
        if (auto* button = _injector->getInstance<RoomTopMenuView>()->btnStart()) button->setVisible(true);
}

// The level clip at the smaller of the two UI scale factors, centred in the room between
// the panels; the back stretched over that room.
void MinigameHexagonMediator::layout(pd::DisplayObjectContainer& back, pd::DisplayObjectContainer& level) {
    float width = 0, height = 0;
    // Climbs to the nearest BaseScreen for the free area. With no such ancestor, or with empty
    // bounds, both clips keep the size and place they have.
    for (pd::DisplayObjectContainer* parent = _view->parent(); parent; parent = parent->parent())
        if (auto* screen = dynamic_cast<BaseScreen*>(parent)) {
            width = static_cast<float>(screen->screenBounds().clientWidth());
            height = static_cast<float>(screen->screenBounds().clientHeight());
            break;
        }
    if (width <= 0 || height <= 0) return;
    back.setWidth(width);
    back.setHeight(height);
    float scale = 1;
    // The smaller factor keeps the proportions and fits both directions: 1.2 and 0.9 give 0.9.
    // Without a UI scale it stays 1.
    if (_screenSize && _screenSize->uiScale())
        scale =
            static_cast<float>(std::min(_screenSize->uiScale()->scaleX(), _screenSize->uiScale()->scaleY()));
    level.setScale(scale);
    // The bounds are in the level's own unscaled coordinates, so each part is multiplied by the
    // scale. With width 1000, bounds.x 20, bounds.width 600 and scale 1.5, x is (1000 - 900) / 2 -
    // 30 = 20, and the picture spans 50 to 950.
    const pd::Rect bounds = level.getBounds(&level);
    level.setPosition((width - bounds.width * scale) / 2 - bounds.x * scale,
                      (height - bounds.height * scale) / 2 - bounds.y * scale);
}

void MinigameHexagonMediator::start() {
    if (_started || !_tiles || _failed) return;
    _started = true;
    // A tile's outline is drawn once and kept: the tile only moves, and its look changes
    // only when it leaves or reaches home (see homeCheck).
    for (const auto& view : _tiles->views()) {
        const auto outline = std::make_shared<pd::GlowFilter>(0u, 3.f, 0.5f, 1.f);
        outline->cache();
        view->setFilter(outline);
    }
    // The board deals out the places first, and only then is each tile sent to its own. The end of
    // tile 0's move is what reports the game ready.
    _tiles->board().start(*_random);
    for (size_t i = 0; i < _tiles->board().size(); ++i) _tiles->moveHome(i, true);
    // Power-ups are heard from here until flash drops the connection, so none arrives before the
    // shuffle.
    _mach = _ntfMach->add([this] { powerUp(); });
    _ntfProgress->dispatch();
}

// The two kinds of move reach homeCheck by different routes. A player's move goes out as the
// position signal, and the listener from initialize checks that one tile; a move by the game
// checks the whole board directly and sends no position signal.
void MinigameHexagonMediator::onMoveEnded(size_t tile, bool byGame) {
    if (!byGame) {
        _ntfPosition->dispatch(_tiles->hexagons().at(tile));
        return;
    }
    // The clock starts before the checks can find the board complete.
    if (tile == 0 && !_readySent) {
        _readySent = true;
        _ntfReady->dispatch();
    }
    // _tiles is tested on each pass because a check can complete the board and, without a juggler,
    // run through to the report in the same call; a listener may then have this mediator
    // destroyed.
    for (size_t i = 0; _tiles && i < _tiles->board().size(); ++i) homeCheck(i);
}

void MinigameHexagonMediator::homeCheck(size_t tile) {
    // Before the start the pictures still lie at home, and a check would count the unshuffled
    // board as found.
    if (!_tiles || !_tiles->board().started()) return;
    const auto& hex = _tiles->hexagons().at(tile);
    switch (_tiles->board().check(tile, _tiles->position(tile))) {
        // An arrival is treated as being at home, with the match sound on top.
        case MinigameHexagonBoard::Check::ARRIVED:
            playMatch();
            [[fallthrough]];
        case MinigameHexagonBoard::Check::HOME:
            // The picture's filter doubles as the mark of its state: set means out of place, null
            // means home. Testing it limits the costly outline redraw to real changes.
            if (hex->filter()) {
                hex->setFilter(nullptr);
                redrawOutline(tile);
            }
            _tiles->lower(tile);
            // Left to the end because it may run on through flash to the report, after which
            // _tiles may be gone.
            completionTest();
            break;
        case MinigameHexagonBoard::Check::AWAY:
            if (!hex->filter()) {
                // Under this matrix pure red (1, 0, 0) becomes (0.23, 0.23, 0.33).
                hex->setFilter(std::make_shared<pd::ColorMatrixFilter>(MISPLACED));
                redrawOutline(tile);
            }
            break;
    }
}

// The outline is cached with the picture as it looked, so a change of the picture's filter needs
// the cache cleared. Once flash has removed the outlines there is nothing to clear.
void MinigameHexagonMediator::redrawOutline(size_t tile) {
    const auto& views = _tiles->views();
    if (tile < views.size() && views[tile]->filter()) views[tile]->filter()->clearCache();
}

void MinigameHexagonMediator::completionTest() {
    _score->minigameItemsFound = _tiles->board().found();
    // Goes out before the flash, so listeners have the final count before they hear of the
    // completion.
    _ntfProgress->dispatch();
    if (_tiles->board().takeCompletion()) flash();
}

void MinigameHexagonMediator::flash() {
    for (const auto& view : _tiles->views()) view->setFilter(nullptr);
    _mach.reset();
    _ntfFreeze->dispatch();
    _flash = std::make_shared<pd::GlowFilter>(FLASH_GLOW, 0.f, 5.f, 1.f);
    // Takes the place of the level's standing glow. The tiles' outlines are already off by then,
    // so the flash is the only glow left.
    _levelClip->setFilter(_flash);
    playMatch();
    // Nothing could run the tween without a juggler, so the game goes on inside this call.
    if (!TweenAnimationUtils::hasJuggler()) {
        afterFlash();
        return;
    }
    _flashTween = TweenAnimationUtils::animateAndReverce(_flash, "alpha", 1, FLASH_SECONDS, "linear");
    _flashTween->setOnComplete(_life.guard([this] { afterFlash(); }));
}

void MinigameHexagonMediator::afterFlash() {
    if (_flashDone) return;
    _flashDone = true;
    _flashTween.reset();
    if (_injector->hasMapping<RoomTopMenuView>())
        _injector->getInstance<RoomTopMenuView>()->setTouchable(false);
    // _requiredReady is also the value reported. A picture is looked up only when it is true,
    // which is why both reward routes below report true.
    const auto picture = _requiredReady ? rewardPicture() : std::nullopt;
    if (!picture) {
        report(_requiredReady);
        return;
    }
    _reward = std::make_shared<MinigameAnimateItem>(*picture, _life.guard([this] { report(true); }));
    // The item needs its parent before the picture arrives, because onPicture converts the screen
    // centre through it.
    _view->addChild(_reward);
    _reward->inject(*_injector);
    // The collected item and this time limit both lead to report(true), and the first one wins. A
    // picture that never loads or is never touched therefore cannot hold the game up.
    _rewardTimer = _loop->setTimeout(_life.guard([this] {
        // This timer has fired, so its handle is cleared before report would try to cancel it.
        _rewardTimer = 0;
        report(true);
    }),
                                     REWARD_LIMIT_MS);
}

// The picture of the reward item of the first active mini-game task of this room.
std::optional<std::string> MinigameHexagonMediator::rewardPicture() const {
    if (!_caseProfile || !_items) return std::nullopt;
    const std::string room = _view->roomName();
    for (const auto& task : _caseProfile->allActiveTasks()) {
        if (!std::dynamic_pointer_cast<QuestTaskMiniGame>(task)) continue;
        const auto asset = std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(task->taskAsset());
        if (!asset || asset->roomID() != room) continue;
        // The first task that matches the room decides: when its item has no name or picture,
        // later tasks are not tried.
        if (!asset->animateItem() || asset->animateItem()->empty()) return std::nullopt;
        const auto item = _items->getItemAsset(*asset->animateItem());
        if (!item || item->imgSource().empty()) return std::nullopt;
        return item->imgSource();
    }
    return std::nullopt;
}

void MinigameHexagonMediator::report(bool value) {
    if (_reported) return;
    _reported = true;
    // The handle is emptied as the timer is cancelled, so stop does not cancel it again.
    if (_rewardTimer) _loop->cancel(std::exchange(_rewardTimer, 0));
    _ntfComplited->dispatch(value);
}

void MinigameHexagonMediator::playMatch() {
    // A new match cuts off whatever still plays on the effects channel instead of sounding over
    // it.
    _audio->clearChenal(AudioChenals::EFFECTS);
    _audio->startPlaySound(MATCH_SOUNDS[_random->range(0, 2)], AudioChenals::EFFECTS);
}

// Lets the board pick two tiles to trade places and then moves them there. The board asks through
// the three callbacks, since it has the places but not the pictures' positions or whether they are
// moving.
void MinigameHexagonMediator::powerUp() {
    if (!_tiles || !_started || _tiles->board().completed()) return;
    MinigameHexagonTiles& tiles = *_tiles;
    const auto swapped = tiles.board().powerUp(
        [this](size_t i) {
            homeCheck(i);
            // homeCheck returns nothing, so its result is read back from the board's checked mark.
            // An arrival is thus given back as plain HOME, its sound already played.
            return _tiles->board().homes().at(i).checked ? MinigameHexagonBoard::Check::HOME
                                                         : MinigameHexagonBoard::Check::AWAY;
        },
        [&tiles](size_t i) { return tiles.position(i); }, [&tiles](size_t i) { return tiles.moving(i); });
    // The checks inside powerUp can complete the board, so the tiles may be gone even though they
    // were there at the top.
    if (!swapped || !_tiles) return;
    for (const size_t tile : {swapped->first, swapped->second}) {
        // Raised first, so that the pair travels above the other tiles; homeCheck lowers each one
        // when it is home.
        _tiles->raise(tile);
        _tiles->moveHome(tile, true);
    }
}

void MinigameHexagonMediator::fail(const std::string& reason) {
    if (_failed) return;
    _failed = true;
    // Ends the watch, the timers and the tiles before others are told. The close signal comes
    // last, because its listeners may destroy this mediator.
    stop();
    const std::string message = "hexagon game " + _view->roomName() + ": " + reason;
    platform::core::Log::error(message);
    if (_errorReports) _errorReports->sendReport(message);
    // The game never started: what its opening charged goes back.
    _openedRoom->refundOpening(_health.get(), _view->roomName());
    _ntfCloseRoom->dispatch();
}

// Shared by fail and destroy, so it can run twice. The exchanges leave no timer or tween behind
// for the second run.
void MinigameHexagonMediator::stop() {
    _packs.cancel();
    if (_rewardTimer) _loop->cancel(std::exchange(_rewardTimer, 0));
    if (_flashTween) TweenAnimationUtils::killTween(std::exchange(_flashTween, nullptr));
    if (_tiles) _tiles->dispose();
}

void MinigameHexagonMediator::pause() {
    _view->setFilter(_blur);
    _view->setTouchable(false);
    // A time scale of 0 holds the juggler's tweens where they are, and resume lets them go on from
    // there.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(0);
    // Saved only if nothing is saved yet: a second pause would otherwise store the 0 set by the
    // first, and resume would bring back silence.
    if (!_savedVolume) _savedVolume = _audio->volume();
    _audio->setVolume(0);
}

void MinigameHexagonMediator::resume() {
    _view->setFilter(nullptr);
    _view->setTouchable(true);
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(1);
    // Taking the value empties it, so a resume without a pause leaves the volume alone.
    if (_savedVolume) _audio->setVolume(*std::exchange(_savedVolume, std::nullopt));
}

void MinigameHexagonMediator::destroy() {
    // Ended first, so that guarded callbacks of the watch, the flash and the reward do not come
    // back into a mediator that is being taken down.
    _life.end();
    stop();
    _position.reset();
    _mach.reset();
    _startNtf.reset();
    _paused.reset();
    _resumed.reset();
    // The player and the juggler serve more than this game. Leaving while paused has to restore
    // both, or the next screen would stay silent and frozen.
    if (_savedVolume) _audio->setVolume(*std::exchange(_savedVolume, std::nullopt));
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(1);
    if (_reward) std::exchange(_reward, nullptr)->dispose();
    _tiles.reset();
    // Skipped when initialize never registered the refer or an earlier destroy already removed it.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    // stop only cancelled the watch; this is where the packs themselves are let go.
    _packs.release();
    _pictureRoot.reset();
    _backRoot.reset();
    _levelClip.reset();
}

}  // namespace game
