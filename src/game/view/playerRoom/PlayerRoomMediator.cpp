/*
 * Turns two downloaded packs into the apartment's picture. initialize registers with the asset
 * loader, resourceList names the packs under aliases, and resourcesComplete takes the delivered
 * items to build, which finds them by the same aliases. build fills the view and then either ends
 * at once in roomReady or leaves that to the decor layer's callback. inject has to run before
 * initialize, and destroy cuts off a callback still pending.
 */
#include "game/view/playerRoom/PlayerRoomMediator.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"

namespace game {

namespace pd = platform::display;

namespace {

// Null both when the alias is absent and when the item under it has another type, so callers test
// one pointer.
template <class T>
std::shared_ptr<T> delivered(const IResourceRefer::Items& items, const char* alias) {
    const auto found = items.find(alias);
    return found == items.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

}  // namespace

PlayerRoomMediator::PlayerRoomMediator() = default;
PlayerRoomMediator::~PlayerRoomMediator() = default;

void PlayerRoomMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _audio, _screenSize);
}

// shared_from_this needs a shared_ptr owner. The flag goes up before registering, so a delivery
// made inside registerRefer would still pass the check in resourcesComplete.
void PlayerRoomMediator::initialize() {
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void PlayerRoomMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(PlayerRoomView::SOURCE, ResourceType::UI_LIBRARY,
                      std::string(PlayerRoomView::SCREEN_ALIAS));
    list.emplace_back(PlayerRoomView::BACK_SOURCE, ResourceType::KEYFRAME_ZIP,
                      std::string(PlayerRoomView::BACK_ALIAS));
}

void PlayerRoomMediator::resourcesComplete(const Items& dictionary) {
    // A delivery that arrives after destroy is dropped here, before it can touch the view.
    if (!_registered) return;
    build(dictionary);
}

void PlayerRoomMediator::build(const Items& dictionary) {
    std::shared_ptr<pd::DisplayObject> back;
    const auto backPack = delivered<KeyframeZipResourceItem>(dictionary, PlayerRoomView::BACK_ALIAS);
    // A movie that cannot be made costs only the background: back stays null and the room is still
    // built.
    try {
        if (backPack && backPack->library())
            back = backPack->library()->createMovie(PlayerRoomView::BACK_MOVIE);
    } catch (const std::exception& e) {
        platform::core::Log::error(std::string("player room: no background movie: ") + e.what());
    }
    if (!back)
        platform::core::Log::error(std::string("player room: the background ") + PlayerRoomView::BACK_SOURCE +
                                   " did not load");
    std::shared_ptr<UIClip> clip;
    const auto screenPack = delivered<UIResourceItem>(dictionary, PlayerRoomView::SCREEN_ALIAS);
    if (screenPack && screenPack->library() && !screenPack->hasError()) {
        try {
            clip = screenPack->library()->createClip(PlayerRoomView::SCREEN_ITEM);
        } catch (const std::exception& e) {
            platform::core::Log::error(std::string("player room: no room layout: ") + e.what());
        }
    } else {
        platform::core::Log::error(std::string("player room: the layout ") + PlayerRoomView::SOURCE +
                                   " did not load; the room stays empty");
    }
    _view->setBG(back);
    _view->setClip(clip);
    // Stretches the background to the screen. The factor multiplies the scale already set: a width
    // of 400 at scale 0.5 on a screen 1200 wide gives 1200 / 400 * 0.5 = 1.5. A zero size is
    // skipped, as it would divide by zero. The content container takes the same scales to stay in
    // line with the picture.
    if (back && _screenSize) {
        const float width = back->width();
        const float height = back->height();
        if (width > 0 && height > 0) {
            back->setScaleX(static_cast<float>(_screenSize->currentScreenWidth()) / width * back->scaleX());
            back->setScaleY(static_cast<float>(_screenSize->currentScreenHeight()) / height * back->scaleY());
            _view->contentContainer()->setScaleX(back->scaleX());
            _view->contentContainer()->setScaleY(back->scaleY());
        }
    }
    // With no decor there is no layer to call back, so the room is reported ready right here.
    if (!_view->decor()) {
        roomReady();
        return;
    }
    _decorView = std::make_shared<PlayerRoomDecorView>(_view->decor(), _life.guard([this] { roomReady(); }));
    _decorView->addChild(_view->decor());
    _view->decorLayer()->addChild(_decorView);
}

void PlayerRoomMediator::roomReady() {
    // Set before the dispatch, so a listener that leads back here cannot cause a second report;
    // nothing clears it afterwards.
    if (_ready) return;
    _ready = true;
    _view->contentReady().dispatch(_view.get());
    _audio->startPlayEffect(ENTER_SOUND);
}

void PlayerRoomMediator::destroy() {
    // Comes first, so the guarded decor callback can no longer reach roomReady during the
    // teardown. The checks below make a second destroy, or one without initialize, harmless.
    _life.renew();
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    if (_decorView) {
        _decorView->removeFromParent();
        _decorView->dispose();
        _decorView.reset();
    }
}

}  // namespace game
