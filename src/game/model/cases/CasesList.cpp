#include "game/model/cases/CasesList.h"

#include "game/asset/common/interviews/CharacterAssetList.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Whether every part of the room's key can be joined with ":" and split again.
bool joinableKey(const RoomAsset& room) {
    for (const platform::core::Value& part : room.location())
        if (part.toText().find(':') != std::string::npos) return false;
    return true;
}

}  // namespace

void CasesList::inject(platform::mvc::Injector& in) {
    in.fill(_actorInjector, _ntfProfileRequest);
}

void CasesList::addLoadedCase(std::shared_ptr<CaseAsset> caseAsset,
                              std::shared_ptr<CaseProjectAssets> records) {
    _loaded.push_back({std::move(caseAsset), std::move(records)});
}

void CasesList::openCurrentCase() {
    remove();
    for (const LoadedCase& loaded : _loaded) {
        auto profile = std::make_shared<CaseProfile>(loaded.caseAsset, loaded.records, _ntfProfileRequest);
        _caseProfiles.push_back(profile);
        const auto& rooms = loaded.records ? loaded.records->roomAssetStorage() : nullptr;
        if (!rooms) continue;
        for (const auto& record : rooms->list()) {
            auto room = std::dynamic_pointer_cast<RoomAsset>(record);
            if (!room) continue;
            if (!joinableKey(*room)) {
                platform::core::Log::warning("CasesList: room " + room->id().value_or("") +
                                             " is left out: its case id or name holds \":\"");
                continue;
            }
            auto roomProfile = std::make_shared<PlayRoomProfile>(room);
            _actorInjector->registerActor(roomProfile);
            profile->addRoom(roomProfile);
        }
    }
}

void CasesList::remove() {
    const auto profiles = std::move(_caseProfiles);
    _caseProfiles.clear();
    for (const auto& profile : profiles) profile->remove();
}

std::shared_ptr<CharacterAsset> CasesList::getCharacterAsset(const std::string& id) const {
    for (const auto& profile : _caseProfiles) {
        const auto& records = profile->records();
        if (!records || !records->characterAssetList()) continue;
        if (auto character = records->characterAssetList()->getCharacterAsset(id)) return character;
    }
    return nullptr;
}

}  // namespace game
