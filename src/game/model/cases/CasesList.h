#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mvc/Injector.h"

namespace game {

class ActorInjector;
class CaseAsset;
class CaseProfile;
class CaseProjectAssets;
class CharacterAsset;
class NtfPlayRoomProfileRequest;

// The loaded cases. Opening the current case gives every loaded case its profile, with one
// registered room profile per room record of the case. Room ids join the case id and the
// room name with ":" into the keys that the server reads, so a room whose name or case id
// holds ":" is left out, with a log line.
class CasesList {
public:
    void inject(platform::mvc::Injector& in);

    // A case whose project file has been read.
    void addLoadedCase(std::shared_ptr<CaseAsset> caseAsset, std::shared_ptr<CaseProjectAssets> records);
    // Removes the case profiles made before, then makes them again with their rooms.
    void openCurrentCase();
    // Removes every case profile with its rooms.
    void remove();

    const std::vector<std::shared_ptr<CaseProfile>>& caseProfiles() const { return _caseProfiles; }
    // The first character record with that id among the loaded cases, or none.
    std::shared_ptr<CharacterAsset> getCharacterAsset(const std::string& id) const;

private:
    struct LoadedCase {
        std::shared_ptr<CaseAsset> caseAsset;
        std::shared_ptr<CaseProjectAssets> records;
    };

    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<NtfPlayRoomProfileRequest> _ntfProfileRequest;
    std::vector<LoadedCase> _loaded;
    std::vector<std::shared_ptr<CaseProfile>> _caseProfiles;
};

}  // namespace game
