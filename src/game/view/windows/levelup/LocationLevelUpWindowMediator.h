#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"

namespace game {

class LocationLevelUpWindowView;
class NtfCloseRoom;
class NtfGenerateDropItem;
class UIButton;

// Fills the room's skill level-up window: the message naming the level and the room, the
// energy reward (its panel shown only for a reward above 0), the icons of the play modes
// the level opens (centred in their slots; more modes than slots keep only the first ones)
// and the animation; once the animation is in, the energy pickup flies, the five stars
// fill one after another, the window slides in and its tone plays. OK closes the room.
class LocationLevelUpWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* SOUND = "app:/common/sounds/sounds/LocationLevelUp.mp3";
    static constexpr const char* ANIMATION = "app:/common/x1/movie_purple_haze.zip";
    static constexpr const char* ENERGY = "energy";
    static constexpr double ENERGY_LIFE_MS = 1500;
    static constexpr double STARS_DELAY_S = 0.6;
    static constexpr double STAR_FILL_S = 0.35;
    static constexpr double STAR_POP_S = 0.03;
    static constexpr float STAR_POP_SCALE = 1.2f;

    // The play modes of the room's current skill level that no lower level has, in order.
    static std::vector<std::string> newModes(const class PlayRoomProfile& room);
    // How far the used slots move right for that many new modes: 160, 105, 52, else 0.
    static float slotShift(size_t modes);
    // How much of star `index` fills: all below the skill level, the points' share at it.
    static double starFill(int index, const PlayRoomProfile& room);

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void fillMessage();
    void fillModes();
    void animationLoaded();
    void startStars();
    void animateStar(int index);
    void btn_ok_onClick(UIButton*);

    std::shared_ptr<LocationLevelUpWindowView> _view;
    std::shared_ptr<NtfGenerateDropItem> _generateDrop;
    std::shared_ptr<NtfCloseRoom> _closeRoom;
    int32_t _rewardEnergy = 0;
    bool _shown = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
