#pragma once

#include "game/utils/Enum.h"

namespace game {

// The full-screen locations the player can be in. `backButton` says whether entering the
// location keeps the screen that is left on the screen queue's back stack.
class LocationType final : public EnumOf<LocationType> {
public:
    static const LocationType NOT_EXISTS;
    static const LocationType PRELOAD;
    static const LocationType INTERVIEW;
    static const LocationType MAP;
    static const LocationType FRIEND_MAP;
    static const LocationType PLAY_ROOM;
    static const LocationType MINIGAME;
    static const LocationType LABORATORY;
    static const LocationType PLAYER_ROOM;

    bool backButton() const { return _backButton; }

private:
    LocationType(std::string name, bool backButton) : EnumOf(std::move(name)), _backButton(backButton) {}

    bool _backButton;
};

inline const LocationType LocationType::NOT_EXISTS{"not_exists", false};
inline const LocationType LocationType::PRELOAD{"preload", false};
inline const LocationType LocationType::INTERVIEW{"interview", false};
inline const LocationType LocationType::MAP{"map", false};
inline const LocationType LocationType::FRIEND_MAP{"friend_map", true};
inline const LocationType LocationType::PLAY_ROOM{"play_room", false};
inline const LocationType LocationType::MINIGAME{"minigame", false};
inline const LocationType LocationType::LABORATORY{"laboratory", true};
inline const LocationType LocationType::PLAYER_ROOM{"player_room", false};

}  // namespace game
