#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class CaseAsset;
class CaseProjectAssets;
class IQuestTask;
class NtfPlayRoomProfileRequest;
class PlayRoomProfile;

// A loaded case as the play sees it: its record, the records of its project file and the
// profiles of its rooms, which it removes with itself.
class CaseProfile {
public:
    CaseProfile(std::shared_ptr<CaseAsset> caseAsset, std::shared_ptr<CaseProjectAssets> records,
                std::shared_ptr<NtfPlayRoomProfileRequest> ntfProfileRequest);

    const std::shared_ptr<CaseAsset>& caseAsset() const { return _caseAsset; }
    const std::shared_ptr<CaseProjectAssets>& records() const { return _records; }

    // Keeps a registered room profile until `remove`.
    void addRoom(std::shared_ptr<PlayRoomProfile> room);
    // The profiles of every registered room, as they answer the request for them.
    std::vector<std::shared_ptr<PlayRoomProfile>> rooms() const;
    // The first of those with that room name, or none.
    std::shared_ptr<PlayRoomProfile> getRoom(const std::string& name) const;
    // The case's active quest tasks: none while no quest task runs.
    std::vector<std::shared_ptr<IQuestTask>> allActiveTasks() const { return {}; }
    // Removes every room profile it keeps.
    void remove();

private:
    std::shared_ptr<CaseAsset> _caseAsset;
    std::shared_ptr<CaseProjectAssets> _records;
    std::shared_ptr<NtfPlayRoomProfileRequest> _ntfProfileRequest;
    std::vector<std::shared_ptr<PlayRoomProfile>> _rooms;
};

}  // namespace game
