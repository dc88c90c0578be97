/*
 * Runs one room from opening to closing. initialize announces the room and registers for
 * resources; the loader then asks resourceList what to fetch and hands the result to
 * resourcesComplete, which checks the packs and builds the view once. A timer started by the build
 * sends the ready notices, and destroy undoes it all, cancelling that timer if it is still
 * pending. The flags _registered and _built decide whether arriving packs are used, and _info is
 * the room shared by these steps until destroy takes it.
 */
#include "game/view/room/RoomMediator.h"

#include <algorithm>
#include <set>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/NativeRoot.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/cases/CasesList.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/IRoomItemsContainer.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfFindItemInRoom.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/EffectsLayer.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomView.h"
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"
#include "platform/anim/KeyframeAnimLibrary.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Error.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/MediatorMap.h"

namespace game {

namespace pd = platform::display;
using platform::core::Error;

namespace {
constexpr const char* ZOOM_TUTOR = "zoom_tutor";
constexpr const char* GENERAL_TUTOR = "general_tutor";
}  // namespace

RoomMediator::RoomMediator() = default;
RoomMediator::~RoomMediator() = default;

void RoomMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _openedRoom, _assets, _factories, _loop, _ntfOpened, _ntfReady, _ntfFirstTimePlay,
            _ntfClosed, _ntfPaused, _ntfResumed, _ntfFindItem);
    // These four stay null without a mapping: tutorialRunning then answers false, no character
    // library is requested, the effects layer is left alone and no target handler is mediated.
    if (in.hasMapping<TutorialController>()) _tutorController = in.getInstance<TutorialController>();
    if (in.hasMapping<CasesList>()) _cases = in.getInstance<CasesList>();
    if (in.hasMapping<EffectsLayer>()) _effectsLayer = in.getInstance<EffectsLayer>();
    if (in.hasMapping<platform::mvc::MediatorMap>())
        _mediatorMap = in.getInstance<platform::mvc::MediatorMap>();
}

void RoomMediator::initialize() {
    _paused = _ntfPaused->add([this] { pause(); });
    _resumed = _ntfResumed->add([this] { resume(); });
    _findItem =
        _ntfFindItem->add([this](const std::shared_ptr<pd::DisplayObject>& object) { findItem(object); });
    _info = _openedRoom->info();
    // Thrown before anything is announced or registered, so destroy then has no room to close and
    // no refer to remove.
    if (!_info) throw Error("RoomMediator: no room is opened");
    _ntfOpened->dispatch(_info);
    // Set before registerRefer, because resourcesComplete drops whatever arrives while the flag is
    // false.
    _registered = true;
    _assets->registerRefer(shared_from_this());
    _view->setController(_tutorController);
}

// Running means started and not yet completed; an unknown tutorial, or a context without a
// controller, counts as not running.
bool RoomMediator::tutorialRunning(const std::string& name) const {
    if (!_tutorController) return false;
    const auto tutor = _tutorController->getTutor(name);
    return tutor && tutor->started() && !tutor->completed();
}

void RoomMediator::resourceList(std::vector<ResourceParam>& list) {
    if (!_info || !_info->roomProfile()) return;
    // The dialog library is fetched only when one of these two tutorials is under way at the time
    // of the request.
    if (tutorialRunning(ZOOM_TUTOR) || tutorialRunning(GENERAL_TUTOR))
        list.emplace_back(DIALOG_LIBRARY, ResourceType::UI_LIBRARY, std::string(DIALOG_LIBRARY));
    if (_cases)
        if (const auto character = _cases->getCharacterAsset(GUIDE_CHARACTER_ID);
            character && character->src())
            list.emplace_back(*character->src(), ResourceType::UI_LIBRARY, std::string(CHARACTER_ALIAS));
    const RoomAsset& asset = *_info->roomProfile()->roomAsset();
    // The alias is the key under which takePacks later looks the pack up, so both places must use
    // the same constant.
    list.emplace_back(asset.src(), ResourceType::KEYFRAME_ZIP, std::string(ROOM_ALIAS));
    list.emplace_back(asset.backSrc(), ResourceType::KEYFRAME_ZIP, std::string(BACK_ALIAS));
    // Both conditions must hold: a room that has a shadows pack but is played in another mode does
    // not load it.
    if (asset.shadowsSrc() && !asset.shadowsSrc()->empty() && _info->mode() == &RoomGameModeType::SHADOWS)
        list.emplace_back(*asset.shadowsSrc(), ResourceType::KEYFRAME_ZIP, std::string(SHADOWS_ALIAS));
}

void RoomMediator::resourcesComplete(const Items& dictionary) {
    // Packs that arrive after destroy, or a second time after a build, are ignored.
    if (!_registered || _built) return;
    build(takePacks(dictionary));
}

// Everything the room needs is checked before any of it is built.
RoomMediator::Packs RoomMediator::takePacks(const Items& dictionary) const {
    // A missing entry, an entry of another type and a pack without a library all come back as
    // null, so one check below covers the three.
    const auto pack = [&](const char* alias) -> std::shared_ptr<KeyframeZipResourceItem> {
        const auto found = dictionary.find(alias);
        if (found == dictionary.end()) return nullptr;
        auto item = std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
        return item && item->library() ? item : nullptr;
    };
    const RoomAsset& asset = *_info->roomProfile()->roomAsset();
    const auto room = pack(ROOM_ALIAS);
    if (!room) throw Error("RoomMediator: room pack " + asset.src() + " did not load");
    if (!room->library()->library()->hasSymbol(ROOM_MOVIE))
        throw Error("RoomMediator: room pack " + asset.src() + " has no symbol " + ROOM_MOVIE);
    const auto back = pack(BACK_ALIAS);
    if (!back) throw Error("RoomMediator: back pack " + asset.backSrc() + " did not load");
    if (!back->library()->library()->hasSymbol(BACK_MOVIE))
        throw Error("RoomMediator: back pack " + asset.backSrc() + " has no symbol " + BACK_MOVIE);

    Packs packs;
    // The origin can only be looked up in a movie that exists, so this check has to follow
    // createMovie, and a refusal must dispose the movie again.
    packs.room = room->library()->createMovie(ROOM_MOVIE);
    auto* origin = dynamic_cast<pd::DisplayObjectContainer*>(packs.room->getChildByName(RoomView::ORIGIN));
    // The origin is tested first, as the bounds are looked up inside it. If only the bounds are
    // absent, the message puts "origin." before their name.
    const char* missing = !origin                                     ? RoomView::ORIGIN
                          : !origin->getChildByName(RoomView::BOUNDS) ? RoomView::BOUNDS
                                                                      : nullptr;
    if (missing) {
        packs.room->dispose();
        throw Error("RoomMediator: room pack " + asset.src() + " has no " + (origin ? "origin." : "") +
                    missing + " in " + ROOM_MOVIE);
    }
    // Made last, so that a refused room leaves no back movie to dispose.
    packs.back = back->library()->createMovie(BACK_MOVIE);
    // May be null without being an error: only a shadows room requests this pack.
    packs.shadows = pack(SHADOWS_ALIAS);
    return packs;
}

// Hides the children of the origin that no item names as its clip, masks included; build still
// finds them by name. Touch goes off for all of them, and RoomItemView::build turns it on again
// for the item clips.
void RoomMediator::prepareOrigin(pd::DisplayObjectContainer& origin) {
    std::set<std::string> clipNames;
    for (const auto& item : _info->allItems()) clipNames.insert(item->clipName());
    for (const auto& child : origin.children()) {
        // A room with no items at all keeps its pictures as drawn.
        if (!clipNames.empty()) child->setVisible(clipNames.count(child->name()) != 0);
        child->setTouchable(false);
    }
}

void RoomMediator::build(const Packs& packs) {
    // Set first, so that packs arriving again while the room is being built do not start a second
    // build.
    _built = true;
    // takePacks has refused any room without an origin, so the cast result is not null here.
    auto& origin = *dynamic_cast<pd::DisplayObjectContainer*>(packs.room->getChildByName(RoomView::ORIGIN));
    prepareOrigin(origin);
    // The item views are made before the room joins the stage, so that each gets its
    // mediator whole.
    if (const auto& container = _info->container())
        for (const auto& item : container->allItems()) {
            if (item->type().notItem()) continue;
            pd::DisplayObject* clip = origin.getChildByName(item->clipName());
            auto* clipContainer = dynamic_cast<pd::DisplayObjectContainer*>(clip);
            // An item whose clip is absent or is a plain picture gets no view; such a picture
            // stays as prepareOrigin left it, out of reach of touch.
            if (!clipContainer) continue;
            // An item named "cup" with id "7" has its mask in a child called "mask:cup_7". Without
            // that child the item is shown unmasked.
            pd::DisplayObject* mask = origin.getChildByName(MASK_PREFIX + item->name() + "_" + item->id());
            // The returned pointer is not kept here: the new view stands in the clip's place in
            // the origin.
            RoomItemView::create(item,
                                 std::static_pointer_cast<pd::DisplayObjectContainer>(clip->sharedSelf()),
                                 mask ? mask->sharedSelf() : nullptr);
        }
    // Has to come before the rest: it creates the target request handler asked for next and finds
    // the bounds by which addBack sizes the back.
    _view->addItemsLayer(packs.room);
    if (_mediatorMap && _view->displayTargetRequestHandler()) {
        // Set only when there is a mediator map, which lets destroy use _mediatorMap after testing
        // _targetHandler alone.
        _targetHandler = _view->displayTargetRequestHandler();
        _mediatorMap->mediate(_targetHandler);
    }

    const pd::Rect viewPort = NativeRoot::viewPort();
    _filterView = _factories->createFilter(_info->mode()->roomModeFilter(), viewPort.width, viewPort.height);
    _view->addClip(_filterView);
    // A filter without a size cannot be stretched to the room's, so an empty one is left as it is.
    if (_filterView->width() > 0 && _filterView->height() > 0) {
        _filterView->setWidth(packs.room->width());
        _filterView->setHeight(packs.room->height());
    }

    _backMovie = packs.back;
    _view->addBack(_backMovie);
    // Inside each container of the back only the children named "[bg]" take touches; the other
    // pictures let them pass.
    for (const auto& part : _backMovie->children())
        if (auto* movie = dynamic_cast<pd::DisplayObjectContainer*>(part.get()))
            for (const auto& child : movie->children()) child->setTouchable(child->name() == BACK_TOUCH_AREA);

    _view->setShadowsZipItem(packs.shadows);
    // The callback holds a plain this, so destroy must cancel the timer before the mediator goes.
    _readyTimer = _loop->setTimeout([this] { sendReady(); }, READY_DELAY_MS);
}

void RoomMediator::sendReady() {
    // The timer has fired: readyPending turns false, and destroy will not cancel a used handle.
    _readyTimer = 0;
    if (_effectsLayer) {
        _effectsLayer->setTouchable(false);
        _effectsLayer->setTouchGroup(false);
    }
    // A listener of the first notice may end the room, which empties _info; the local copy gives
    // the second notice the same room.
    const auto info = _info;
    _ntfReady->dispatch(info);
    _ntfFirstTimePlay->dispatch(info);
}

// The back movie is stopped by itself, while the item movies and glows stand still through the
// juggler's time scale of 0. The blur filter is made at the first pause and reused.
void RoomMediator::pause() {
    if (_backMovie) _backMovie->stop();
    if (!_pauseBlur) _pauseBlur = std::make_shared<pd::BlurFilter>(PAUSE_BLUR, PAUSE_BLUR, PAUSE_RESOLUTION);
    _view->setFilter(_pauseBlur);
    _view->setTouchable(false);
    TweenAnimationUtils::juggler().setTimeScale(0);
}

void RoomMediator::resume() {
    if (_backMovie) _backMovie->play();
    _view->setFilter(nullptr);
    _view->setTouchable(true);
    TweenAnimationUtils::juggler().setTimeScale(1);
}

// The object's x and y are taken as unscaled room coordinates; scrollToRoomPoint applies the
// scale. A null object is ignored.
void RoomMediator::findItem(const std::shared_ptr<pd::DisplayObject>& object) {
    if (object) _view->scrollToRoomPoint(object->x(), object->y(), FIND_SCROLL_SECONDS);
}

void RoomMediator::destroy() {
    // First of all, so that the ready notices cannot follow the closing one.
    if (_readyTimer) _loop->cancel(std::exchange(_readyTimer, 0));
    _paused.reset();
    _resumed.reset();
    _findItem.reset();
    // The temporary from exchange keeps the handler alive until unmediate returns.
    if (_targetHandler) _mediatorMap->unmediate(*std::exchange(_targetHandler, nullptr));
    // Moved out before the dispatch, so _info is already null for the listeners and a repeated
    // destroy does not announce the closing again.
    const auto info = std::move(_info);
    if (info) {
        _ntfClosed->dispatch(info);
        info->remove();
    }
    _view->removeEventListeners();
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    _backMovie.reset();
    _filterView.reset();
}

}  // namespace game
