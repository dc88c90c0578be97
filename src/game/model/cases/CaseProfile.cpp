#include "game/model/cases/CaseProfile.h"

#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"

namespace game {

CaseProfile::CaseProfile(std::shared_ptr<CaseAsset> caseAsset, std::shared_ptr<CaseProjectAssets> records,
                         std::shared_ptr<NtfPlayRoomProfileRequest> ntfProfileRequest)
    : _caseAsset(std::move(caseAsset)),
      _records(std::move(records)),
      _ntfProfileRequest(std::move(ntfProfileRequest)) {}

void CaseProfile::addRoom(std::shared_ptr<PlayRoomProfile> room) {
    _rooms.push_back(std::move(room));
}

std::vector<std::shared_ptr<PlayRoomProfile>> CaseProfile::rooms() const {
    auto list = std::make_shared<std::vector<std::shared_ptr<PlayRoomProfile>>>();
    _ntfProfileRequest->dispatch(list);
    return *list;
}

std::shared_ptr<PlayRoomProfile> CaseProfile::getRoom(const std::string& name) const {
    for (const auto& room : rooms())
        if (room->roomName() == name) return room;
    return nullptr;
}

void CaseProfile::remove() {
    const auto rooms = std::move(_rooms);
    _rooms.clear();
    for (const auto& room : rooms) room->remove();
}

}  // namespace game
