/*
 * Loads the record's keyframe library and plays its movie over the room. Registration subscribes
 * to the play and stop signal and refers to the library; the finished load takes the movie out and
 * waits for the room-ready report, which puts it on the screen. Whatever is missing along the way
 * is logged and leaves the room without smoke.
 */
#include "game/view/room/anomaly/CloudsAnomaly.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeResourceItem.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/view/ApplicationView.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"

namespace game {

// The base is initialised before the member, so it copies the pointer before it is moved from. The
// typed copy outlives the base's, which remove() resets.
CloudsAnomaly::CloudsAnomaly(std::shared_ptr<CloudsAnomalyAsset> asset)
    : BaseAnomaly(asset), _record(std::move(asset)) {}

CloudsAnomaly::~CloudsAnomaly() = default;

void CloudsAnomaly::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _view, _screenSize, _ntfRoomReady, _ntfAnimate);
}

// Shares ownership with the existing pointers, so the object must already be held by a shared_ptr;
// this cannot be called from the constructor or the destructor.
std::shared_ptr<IResourceRefer> CloudsAnomaly::asRefer() {
    return std::static_pointer_cast<CloudsAnomaly>(shared_from_this());
}

void CloudsAnomaly::register_() {
    _onAnimate = _ntfAnimate->add([this](bool play) { animate(play); });
    if (!_record->animationURL() || _record->animationURL()->empty()) {
        platform::core::Log::warning("anomaly clouds: the record names no animation; no smoke");
        return;
    }
    // Set before the call, so a completion delivered during registration is not dropped by the
    // check in resourcesComplete().
    _referring = true;
    _assets->registerRefer(asRefer());
}

void CloudsAnomaly::resourceList(std::vector<ResourceParam>& list) {
    // The URL is dereferenced unchecked because register_() refers to the library only when the
    // URL is present and not empty.
    list.emplace_back(*_record->animationURL(), ResourceType::KEYFRAME_LIBRARY, std::string(ALIAS));
}

void CloudsAnomaly::resourcesComplete(const Items& dictionary) {
    // A load that ends after remove() is ignored.
    if (!_referring) return;
    // The item is looked for under its alias first, then under its URL.
    auto found = dictionary.find(ALIAS);
    if (found == dictionary.end()) found = dictionary.find(*_record->animationURL());
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<KeyframeResourceItem>(found->second);
    const auto clip = item ? item->createMovie(MOVIE) : nullptr;
    _movie = clip ? std::dynamic_pointer_cast<platform::anim::TimelineMovie>(clip->movie()) : nullptr;
    if (!_movie) {
        platform::core::Log::warning("anomaly clouds: " + *_record->animationURL() + " gave no movie \"" +
                                     MOVIE + "\"; no smoke");
        return;
    }
    _movie->setTouchable(false);
    if (const auto& scale = _screenSize->uiScale()) _movie->setScale(static_cast<float>(scale->scaleX()));
    // Subscribed only once the movie exists, so addToScreen() can use it unchecked.
    _onReady = _ntfRoomReady->addOnce([this](const std::shared_ptr<PlayRoomInfo>&) { addToScreen(); });
}

void CloudsAnomaly::addToScreen() {
    const auto screen = std::dynamic_pointer_cast<RoomScreenView>(_view->activeScreen());
    if (!screen) {
        platform::core::Log::warning("anomaly clouds: the room reported ready off the room screen; no smoke");
        return;
    }
    screen->addUI(_movie);
    _movie->play();
}

void CloudsAnomaly::animate(bool play) {
    // The signal is connected before the load, so it may arrive while there is no movie yet.
    if (!_movie) return;
    if (play)
        _movie->play();
    else
        _movie->stop();
}

void CloudsAnomaly::remove() {
    _onAnimate.reset();
    _onReady.reset();
    // The exchange lets the refer be withdrawn once at most, and not at all when registration
    // stopped at a missing URL.
    if (std::exchange(_referring, false)) _assets->removeRefer(asRefer());
    BaseAnomaly::remove();
}

}  // namespace game
