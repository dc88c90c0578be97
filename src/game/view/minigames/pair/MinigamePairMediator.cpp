/*
 * Runs a pair game from loading to completion by carrying events between the rules object and the
 * display. Initialize registers with the loader, the resource list settles the level and draws the
 * picture pack, and the loader's answer starts the wait that ends in build. From then on taps,
 * sequence ends and power-up matches go to the board, whose listener callbacks update the box
 * views. Views and board records are joined by box name. Both failure and destroy stop the waiting
 * and the reward timer.
 */
#include "game/view/minigames/pair/MinigamePairMediator.h"

#include <algorithm>
#include <utility>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/minigames/MinigamePairAsset.h"
#include "game/asset/common/minigames/MinigamePairAssetList.h"
#include "game/asset/common/minigames/MinigamePairSkillAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/QuestTaskMiniGame.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfMinigamePairItemClicked.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfUpdateMinigameProgress.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/minigames/MinigameAnimateItem.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/minigames/pair/MinigamePairLayout.h"
#include "game/view/minigames/pair/MinigamePairView.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Image.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;
namespace pa = platform::anim;

namespace {

// Event types listened for on each box clip, where the end of a sequence is announced under the
// sequence's own name. A sequence missing here would never be reported to the board.
constexpr const char* SEQUENCES[] = {"closed", "open", "opened", "close", "mach", "missmach"};

}  // namespace

MinigamePairMediator::MinigamePairMediator()
    : _blur(std::make_shared<pd::BlurFilter>(PAUSE_BLUR, PAUSE_BLUR, PAUSE_RESOLUTION)) {}

MinigamePairMediator::~MinigamePairMediator() = default;

void MinigamePairMediator::inject(platform::mvc::Injector& in) {
    // Kept as a raw pointer for lookups made when the game is completed, so the injector must
    // still exist then.
    _injector = &in;
    in.fill(_view, _assets, _openedRoom, _score, _audio, _loop, _random, _ntfClicked, _ntfMach, _ntfPaused,
            _ntfResumed, _ntfProgress, _ntfReady, _ntfFreeze, _ntfComplited, _ntfCloseRoom);
    // Where a context does not map one of these the member stays null, so code that uses them has
    // to allow for that.
    fillIfMapped(in, _common);
    fillIfMapped(in, _caseProfile);
    fillIfMapped(in, _items);
    fillIfMapped(in, _errorReports);
    fillIfMapped(in, _health);
}

void MinigamePairMediator::initialize() {
    _clicked = _ntfClicked->add([this](const std::shared_ptr<MinigamePairItemView>& box) {
        if (!_board || !box) return;
        _board->tap(box->name());
        syncSelection();
    });
    _mach = _ntfMach->add([this](const std::string& name) {
        // Only a power-up's match carries no name; the board matches the pairs it finds itself.
        if (!_board || !name.empty()) return;
        _board->powerUpMatch();
        syncSelection();
    });
    _paused = _ntfPaused->add([this] { pause(); });
    _resumed = _ntfResumed->add([this] { resume(); });
    // Destroy consults this flag, so it removes only a refer that was added. The call below needs
    // a shared_ptr to own this mediator already.
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void MinigamePairMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(BOARD_PACK, ResourceType::VECTOR_ANIM_ZIP, std::string(SCREEN_ALIAS));
    const auto& profile = _view->info() ? _view->info()->roomProfile() : nullptr;
    _level = profile ? profile->skillLevel() : 1;
    // Each lookup passes null on, so any gap in the configuration ends as an empty link list for
    // drawPack. A core error there leaves the pack name empty and only the board pack requested;
    // resourcesComplete recognises the failure by that empty name.
    const auto games = _common ? _common->minigamePairAssetList() : nullptr;
    const auto game = games ? games->getMinigamePairAsset(GAME_NAME) : nullptr;
    const auto skill = game ? game->getSkillAsset(_level) : nullptr;
    try {
        _picturePack =
            MinigamePairBoard::drawPack(skill ? skill->links() : std::vector<std::string>{}, *_random);
    } catch (const platform::core::Error& e) {
        // Reported once the loader answers: a refer cannot leave while it is being asked.
        _picturePack.clear();
        return;
    }
    list.emplace_back(_picturePack, ResourceType::VECTOR_ANIM_ZIP, std::string(ITEMS_ALIAS));
}

void MinigamePairMediator::resourcesComplete(const Items& dictionary) {
    // An answer that comes after a failure or a finished build is ignored, so the board is not
    // built twice.
    if (_failed || _board) return;
    if (_picturePack.empty()) {
        fail("the configuration names no picture pack for skill level " + std::to_string(_level));
        return;
    }
    // The order of the pairs fixes the slots that build reads: item 0 is the board, item 1 the
    // pictures. The callbacks are guarded by _life because the wait can end after destroy.
    _packs.watch(*_loop, dictionary, {{{SCREEN_ALIAS, BOARD_PACK}, {ITEMS_ALIAS, _picturePack}}},
                 _life.guard([this] { buildOrFail(); }),
                 _life.guard([this](const std::string& reason) { fail(reason); }));
}

// Turns a core error thrown anywhere in the build into a failed game; exceptions of other types
// pass through.
void MinigamePairMediator::buildOrFail() {
    try {
        build();
    } catch (const platform::core::Error& e) {
        fail(e.what());
    }
}

void MinigamePairMediator::build() {
    // Work is done on copies, because the layout changes visibility and takes the board out of its
    // root, which would otherwise alter the library's own clip.
    _boardRoot = _packs.item(0)->library()->copy();
    _picturesRoot = _packs.item(1)->library()->copy();
    _boardRoot->stop();
    _picturesRoot->stop();
    MinigamePairLayout layout =
        MinigamePairLayout::build(*_boardRoot, *_picturesRoot, _level, *_random, BOARD_PACK, _picturePack);
    // The view becomes an owner of the board, which has to outlast the local layout object.
    _view->addChild(layout.board());
    MinigamePairBoard::Listener listener;
    listener.sequenceChanged = [this](const MinigamePairBoard::Box& box) { onSequenceChanged(box); };
    listener.sound = [this](const std::string& sound) { _audio->startPlayEffect(sound); };
    listener.progress = [this](int32_t found, int32_t all) { onProgress(found, all); };
    listener.completed = [this] { onCompleted(); };
    _board = std::make_unique<MinigamePairBoard>(layout.dealt(), std::move(listener));
    // The score gets its totals, none found out of all, before the ready notice goes out.
    onProgress(0, _board->all());
    // On the stage each box's mediator sets it up.
    for (const auto& box : layout.deal()) {
        // Captured by value, since the listener outlasts this loop. It is also the key shared with
        // the board: a picture "cat" gives the boxes "cat1" and "cat2".
        const std::string name = box->name();
        _boxes[name] = box;
        for (const char* sequence : SEQUENCES)
            _sequenceEnds.push_back(box->clip()->addScopedEventListener(sequence, [this, name](pd::Event&) {
                if (!_board) return;
                _board->sequenceEnded(name);
                syncSelection();
            }));
    }
    stretch(*layout.board());
    _ntfReady->dispatch();
}

// Climbs to the nearest BaseScreen above the view and gives the board that screen's client size.
// The two sides are set independently, so the proportions may change. With no such screen, or a
// size that is not positive, the board keeps its own size.
void MinigamePairMediator::stretch(pd::DisplayObject& board) {
    float width = 0, height = 0;
    for (pd::DisplayObjectContainer* parent = _view->parent(); parent; parent = parent->parent())
        if (auto* screen = dynamic_cast<BaseScreen*>(parent)) {
            width = static_cast<float>(screen->screenBounds().clientWidth());
            height = static_cast<float>(screen->screenBounds().clientHeight());
            break;
        }
    if (width <= 0 || height <= 0) return;
    board.setWidth(width);
    board.setHeight(height);
}

// Copies the flag of every board box to its view after a call into the board, so a selection that
// changed without a new sequence still reaches the view.
void MinigamePairMediator::syncSelection() {
    if (!_board) return;
    for (const auto& box : _board->boxes())
        if (const auto found = _boxes.find(box.name); found != _boxes.end())
            found->second->setSelected(box.selected);
}

// Applies one board record to its view. A box not in the map is skipped, which would cover a
// change announced before build has filled it.
void MinigamePairMediator::onSequenceChanged(const MinigamePairBoard::Box& box) {
    const auto found = _boxes.find(box.name);
    if (found == _boxes.end()) return;
    MinigamePairItemView& view = *found->second;
    view.setSelected(box.selected);
    view.setTouchable(box.touchable);
    if (const auto& clip = view.clip()) clip->playSequence(MinigamePairBoard::sequence(box.state));
}

// The notification carries no numbers, so the score must be written before the dispatch.
void MinigamePairMediator::onProgress(int32_t found, int32_t all) {
    _score->minigameItemsFound = found;
    _score->minigameItemsAll = all;
    _ntfProgress->dispatch();
}

void MinigamePairMediator::onCompleted() {
    _ntfFreeze->dispatch();
    if (_injector->hasMapping<RoomTopMenuView>())
        _injector->getInstance<RoomTopMenuView>()->setTouchable(false);
    // Without a picture there is nothing to collect, so the completion goes out at once.
    const auto picture = rewardPicture();
    if (!picture) {
        report();
        return;
    }
    // Two routes lead to report from here, the item's callback and the timeout, and the first one
    // wins. If the callback comes after 4 seconds, report cancels the timer; if it never comes,
    // the timer reports at 10 seconds.
    _reward = std::make_shared<MinigameAnimateItem>(*picture, _life.guard([this] { report(); }));
    _view->addChild(_reward);
    _reward->inject(*_injector);
    _rewardTimer = _loop->setTimeout(_life.guard([this] {
        // The timer has fired, so its handle is cleared first and report does not try to cancel
        // it.
        _rewardTimer = 0;
        report();
    }),
                                     REWARD_LIMIT_MS);
}

// The picture of the reward item of the first active mini-game task of this room.
std::optional<std::string> MinigamePairMediator::rewardPicture() const {
    if (!_caseProfile || !_items) return std::nullopt;
    const std::string room = _view->roomName();
    for (const auto& task : _caseProfile->allActiveTasks()) {
        // Tasks of other kinds and of other rooms are passed over.
        if (!std::dynamic_pointer_cast<QuestTaskMiniGame>(task)) continue;
        const auto asset = std::dynamic_pointer_cast<QuestTaskMiniGameAsset>(task->taskAsset());
        if (!asset || asset->roomID() != room) continue;
        // The first task that matches the room decides. If it names no item, or the item has no
        // picture, the search ends with nothing and later tasks are not tried.
        if (!asset->animateItem() || asset->animateItem()->empty()) return std::nullopt;
        const auto item = _items->getItemAsset(*asset->animateItem());
        if (!item || item->imgSource().empty()) return std::nullopt;
        return item->imgSource();
    }
    return std::nullopt;
}

// The flag is set before the dispatch, so a listener that leads back here is turned away.
void MinigamePairMediator::report() {
    if (_reported) return;
    _reported = true;
    if (_rewardTimer) _loop->cancel(std::exchange(_rewardTimer, 0));
    _ntfComplited->dispatch(true);
}

// Acts on the first reason only. The waiting is stopped before anything is reported, and the flag
// makes resourcesComplete ignore later answers from the loader.
void MinigamePairMediator::fail(const std::string& reason) {
    if (_failed) return;
    _failed = true;
    stop();
    const std::string message = "pair game " + _view->roomName() + ": " + reason;
    platform::core::Log::error(message);
    if (_errorReports) _errorReports->sendReport(message);
    // The game never started: what its opening charged goes back.
    _openedRoom->refundOpening(_health.get(), _view->roomName());
    _ntfCloseRoom->dispatch();
}

// Used by both fail and destroy; the exchange zeroes the handle, so a timer is cancelled once even
// when both run.
void MinigamePairMediator::stop() {
    _packs.cancel();
    if (_rewardTimer) _loop->cancel(std::exchange(_rewardTimer, 0));
}

void MinigamePairMediator::pause() {
    if (_board) _board->setPaused(true);
    _view->setFilter(_blur);
    _view->setTouchable(false);
    // The juggler is reached through a shared accessor, so scale 0 can also hold tweens outside
    // this game. That is why destroy puts it back to 1 too.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(0);
    _standing.clear();
    // Only clips in motion are noted, so resume does not restart boxes that were already standing
    // still.
    for (const auto& [name, box] : _boxes)
        if (const auto& clip = box->clip(); clip && clip->isPlaying()) {
            clip->stop();
            _standing.push_back(clip.get());
        }
    // A volume already saved is kept. With 0.7 saved, a second pause would otherwise store the
    // muted 0, and resume would leave the game silent.
    if (!_savedVolume) _savedVolume = _audio->volume();
    _audio->setVolume(0);
}

void MinigamePairMediator::resume() {
    if (_board) _board->setPaused(false);
    _view->setFilter(nullptr);
    _view->setTouchable(true);
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(1);
    // The list is emptied as it is taken, so a resume without a new pause starts nothing.
    for (pa::TimelineMovie* clip : std::exchange(_standing, {})) clip->play();
    if (_savedVolume) _audio->setVolume(*std::exchange(_savedVolume, std::nullopt));
}

std::vector<std::string> MinigamePairMediator::itemsInStack() const {
    return _board ? _board->itemsInStack() : std::vector<std::string>{};
}

// Order matters here: guarded callbacks are cut off first, then the listeners go, and only then
// the board and boxes they refer to. The refer is removed before the packs are released.
void MinigamePairMediator::destroy() {
    _life.end();
    stop();
    _clicked.reset();
    _mach.reset();
    _paused.reset();
    _resumed.reset();
    _sequenceEnds.clear();
    _standing.clear();
    // A game destroyed while paused would otherwise leave the sound muted; when no volume was
    // saved, it is left alone.
    if (_savedVolume) _audio->setVolume(*std::exchange(_savedVolume, std::nullopt));
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().setTimeScale(1);
    if (_reward) std::exchange(_reward, nullptr)->dispose();
    _board.reset();
    _boxes.clear();
    // Obtaining the shared pointer requires a living owner, so destroy has to be called before the
    // last one lets go, not from the destructor.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    _packs.release();
    _boardRoot.reset();
    _picturesRoot.reset();
}

}  // namespace game
