/*
 * Runs the ultraviolet lamp: moves and timers come from the base mediator, while this class asks
 * the loader for the room's pack and gives the view a movie made from it. inject takes the room
 * info, initialize registers for the pack, resourcesComplete delivers the movie, and destroy takes
 * the registration back.
 */
#include "game/view/room/roomFilters/UltravioletFilterMediator.h"

#include "game/asset/common/room/RoomAsset.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/roomFilters/UltravioletFilterView.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Log.h"

namespace game {

void UltravioletFilterMediator::inject(platform::mvc::Injector& in) {
    std::shared_ptr<OpenedRoom> openedRoom;
    in.fill(_view, _assets, openedRoom);
    _info = openedRoom->info();
    injectCommon(in, _view);
}

void UltravioletFilterMediator::initialize() {
    // Comes first, so the lamp follows the finger even when missing room info ends this method
    // early.
    SpotlightFilterMediator::initialize();
    if (!_info || !_info->roomProfile()) {
        platform::core::Log::warning("ultraviolet filter: no room is opened; the lens shows nothing");
        return;
    }
    // Set before registering, because resourcesComplete drops a result while the flag is false,
    // and one could arrive inside the call. shared_from_this needs this object to be held by a
    // shared_ptr.
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void UltravioletFilterMediator::destroy() {
    // Only a registration that was made is taken back; without room info initialize made none.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
    _view->viewRemoved();
    SpotlightFilterMediator::destroy();
}

void UltravioletFilterMediator::resourceList(std::vector<ResourceParam>& list) {
    if (!_info || !_info->roomProfile()) return;
    list.emplace_back(_info->roomProfile()->roomAsset()->src(), ResourceType::KEYFRAME_ZIP,
                      std::string(RoomMediator::ROOM_ALIAS));
}

void UltravioletFilterMediator::resourcesComplete(const Items& dictionary) {
    if (!_registered) return;
    const auto found = dictionary.find(RoomMediator::ROOM_ALIAS);
    const auto pack = found == dictionary.end()
                          ? nullptr
                          : std::dynamic_pointer_cast<KeyframeZipResourceItem>(found->second);
    if (!pack || !pack->library() || !pack->library()->library()->hasSymbol(RoomMediator::ROOM_MOVIE)) {
        platform::core::Log::warning("ultraviolet filter: the room pack has no " +
                                     std::string(RoomMediator::ROOM_MOVIE) + "; the lens shows nothing");
        return;
    }
    _view->setClip(pack->library()->createMovie(RoomMediator::ROOM_MOVIE));
}

void UltravioletFilterMediator::lightMoved(platform::display::Point globalPoint) {
    _view->moveMask(globalPoint);
}

}  // namespace game
