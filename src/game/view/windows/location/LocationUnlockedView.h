#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class GameLocation;
class GameLocationAsset;
class PlayRoomProfile;
class UIScrollArea;

// The congratulation on a newly opened location of the map: its name, its picture and the
// items that come with it, credited when the player dismisses the window. Shown only over
// the map.
class LocationUnlockedView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_location_unlocked.zip";
    static constexpr const char* SOUND = "app:/common/sounds/sounds/LevelUp.mp3";

    explicit LocationUnlockedView(std::shared_ptr<GameLocation> location);

    const std::shared_ptr<GameLocation>& location() const { return _location; }
    std::shared_ptr<GameLocationAsset> locationAsset() const;
    std::shared_ptr<PlayRoomProfile> roomProfile() const;

    UIScrollArea* dropList() const;
    template <class T>
    T* part(const std::string& name) const {
        return clipChild<T>(name);
    }

    void dispose() override;

private:
    std::shared_ptr<GameLocation> _location;
};

}  // namespace game
