/*
 * Carries one opening from the curtain to either a running play or a rolled-back charge, through
 * callbacks instead of one straight call. execute keeps the profile and hands splashIn to the
 * curtain; splashIn charges the entry, subscribes to the build notification and registers the
 * info. From there either roomBuilt or failed ends the wait, and both drop the two connections.
 * Since splashIn gives up the notification pointer that inject filled, an instance serves one
 * opening per injection.
 */
#include "game/command/room/OpenRoom.h"

#include <cmath>
#include <utility>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/command/room/CloseRoom.h"
#include "game/model/assets/text/TextItem.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomRewards.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

// The numbering must have no gaps: with tips 1, 2 and 4 present, the loop stops at 3 and returns
// two texts.
std::vector<std::string> OpenRoom::tips(const LocalizationController& texts) {
    std::vector<std::string> found;
    for (int n = 1;; ++n) {
        const auto tip = texts.getTextItem(TIP_KEY + std::to_string(n));
        if (!tip) return found;
        found.push_back(tip->render());
    }
}

void OpenRoom::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_openedRoom, _actorInjector, _factories, _currentScreen, _ntfReferCompleted, _random);
    // These stay null where the context has no mapping, so later uses either test them or pass the
    // null pointer on.
    fillIfMapped(in, _health);
    fillIfMapped(in, _friends);
    fillIfMapped(in, _buffs);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _reports);
    fillIfMapped(in, _anomaly);
}

std::string OpenRoom::drawTip() const {
    const auto texts = LocalizationController::instance();
    if (!texts) return {};
    const std::vector<std::string> all = tips(*texts);
    if (all.empty()) return {};
    // A draw of 0.5 over three tips gives floor(1.5), index 1. The min below keeps a draw of
    // exactly 1.0 on the last tip, and its size() - 1 cannot wrap because an empty list has
    // already returned.
    const auto index = static_cast<size_t>(std::floor(_random->next() * static_cast<double>(all.size())));
    return all[std::min(index, all.size() - 1)];
}

void OpenRoom::execute(const std::shared_ptr<PlayRoomProfile>& profile) {
    // Refused before the profile is stored or the curtain raised, so a locked room leaves no state
    // to undo.
    if (!profile || !profile->unlocked()) throw platform::core::Error("Room is locked");
    _profile = profile;
    // The callback owns the command while the splash comes in, which requires the command to be
    // held by a shared_ptr already.
    FaderEffector::showSplashWithText(curtainText(), [self = shared_from_this()] { self->splashIn(); });
}

std::string OpenRoom::anomalyField() const {
    const AnomalyStack* anomaly = _profile->gameAnomaly();
    return anomaly ? anomaly->name() : std::string("none");
}

const LocationType& OpenRoom::location() const {
    return LocationType::PLAY_ROOM;
}

void OpenRoom::splashIn() {
    platform::core::Value fields = platform::core::Value::object();
    fields.set("room", _profile->roomName());
    fields.set("game_mode", _profile->gameMode().name());
    fields.set("game_anomaly", anomalyField());
    fields.set("skill_level", _profile->skillLevel());
    // Raised before it is recorded, so the field counts this entry too.
    fields.set("enter_count", ++_openedRoom->enterCount);
    {
        // The case lasts as long as the inner block, so the charge belongs to "room_open"
        // whichever side registerInfo runs on.
        Statistics::Case opening(StatisticsEvent(ROOM_OPEN, fields));
        const int32_t spent =
            RoomRewards::energyToSpend(*_profile, _friends.get(), _buffs.get(), _socialBuffs.get(), true);
        if (_health) {
            _health->spendHealth(spent);
            // Remembers the amount for refundOpening, which failed calls if the room does not
            // open.
            _openedRoom->chargeOpening(spent);
        } else {
            platform::core::Log::warning("room: no player energy; " + _profile->roomName() +
                                         " opens for free");
        }
        // The listener holds the command until the room is built; the command lets go of
        // the notification, so that the two never hold each other.
        _onBuilt = std::exchange(_ntfReferCompleted, nullptr)
                       ->add([self = shared_from_this()](const std::shared_ptr<IResourceRefer>& refer) {
                           self->roomBuilt(refer);
                       });
        // Exactly one of the two calls runs. Both come after the build listener is in place, so a
        // build that finishes during registration is still heard.
        if (caseHoldsRegistration()) registerInfo();
    }
    if (!caseHoldsRegistration()) registerInfo();
}

void OpenRoom::registerInfo() {
    const auto info = std::make_shared<PlayRoomInfo>(_profile);
    // Stored before registerActor, because roomBuilt compares the notification's refer with this
    // field.
    _info = info;
    // The loader reports the failure of the build itself. The info is the command's: its
    // listener holds the command weakly.
    _onFailed = info->failedSignal().add([weak = weak_from_this()](const std::string& why) {
        if (const auto self = weak.lock()) self->failed(why, true);
    });
    _actorInjector->registerActor(info);
}

void OpenRoom::roomBuilt(const std::shared_ptr<IResourceRefer>& refer) {
    // The notification also serves other resources, so only the very object registered here counts
    // as this room's build.
    if (!_info || refer != std::static_pointer_cast<IResourceRefer>(_info)) return;
    _onBuilt.reset();
    _onFailed.reset();
    try {
        startPlay(_info);
    } catch (const std::exception& e) {
        // startPlay may have thrown after mapping a controller, so the play is ended before the
        // refund. The false makes failed send the report itself, as the build's own failure signal
        // is not involved here.
        CloseRoom::endPlay(*_injector);
        failed(e.what(), false);
        return;
    }
    _info.reset();
}

void OpenRoom::startPlay(const std::shared_ptr<PlayRoomInfo>& info) {
    _openedRoom->openRoom(info);
    const auto controller = _factories->createController(*info->mode(), _profile);
    // A play that is still mapped is ended before its controller's mapping is replaced.
    if (_injector->hasMapping<RoomController>()) CloseRoom::endPlay(*_injector);
    _injector->map<RoomController>().toValue(controller);
    _actorInjector->registerActor(controller);
    _injector->map<PlayRoomInfoCollection>().toValue(std::make_shared<PlayRoomInfoCollection>(info));
    // The derived openings' hook runs with the controller and collection already mapped but the
    // old location still showing.
    beforeLocation();
    _currentScreen->changeLocation(location(), platform::core::Value(_profile->roomName()));
    if (const AnomalyStack* anomaly = info->anomaly()) {
        if (_anomaly)
            _anomaly->activateAnomaly(anomaly);
        else
            platform::core::Log::info("room: no anomaly service; the anomaly " + anomaly->name() + " of " +
                                      _profile->roomName() + " is not activated");
    }
}

void OpenRoom::failed(const std::string& why, bool reported) {
    _onBuilt.reset();
    _onFailed.reset();
    const std::string room = _profile->roomName();
    platform::core::Log::error("room: " + room + " does not open: " + why);
    if (!reported && _reports) _reports->sendReport("room " + room + " does not open: " + why);
    // The energy service may be null here, as on the charging side.
    _openedRoom->refundOpening(_health.get(), room);
    // The field is emptied before remove runs, so nothing called from there finds the abandoned
    // info in the command.
    if (const auto info = std::exchange(_info, nullptr)) info->remove();
    FaderEffector::release();
}

}  // namespace game
