#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The comfort window, over the apartment only: the plain explanation of comfort (opened
// from the stars) or the full-comfort message (opened by the decor when the apartment
// reaches its maximum), both with the apartment's picture and its five stars.
class PlayerRoomInfoView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_comfort_info.zip";
    static constexpr const char* COMFORT_INFO = "comfort_info";
    static constexpr const char* MAX_COMFORT = "max_comfort";
    static constexpr const char* PREVIEW = "app:/common/player_room_preview.png";

    explicit PlayerRoomInfoView(std::string type);
    ~PlayerRoomInfoView() override;

    const std::string& type() const { return _type; }
    // The title's key: "window_room_info/<form>/title".
    std::string titleKey() const { return "window_room_info/" + _type + "/title"; }

private:
    std::string _type;
};

}  // namespace game
