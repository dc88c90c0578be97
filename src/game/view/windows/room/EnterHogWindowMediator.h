#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::controls {
class LayoutGroup;
}
namespace platform::display {
class ColorMatrixFilter;
class TouchEvent;
}  // namespace platform::display

namespace game {

class Buffs;
class CaseProfile;
class CommonAssets;
class EffectsLayer;
class EnterHogWindowView;
class FriendsController;
class HinterView;
class InventoryItemAsset;
class ItemsController;
class NtfMapRoomOpen;
class NtfMinigameOpen;
class NtfUpdateMapPins;
class PlayRoomProfile;
class RoomPreviewView;
class SocialBuffs;
class UIButton;
class UserHealth;

// Fills the enter window and starts the room. The start button checks the energy against
// the very amount the opening spends, then the keys (using them up when there are
// enough), and hands the room to the opening of its kind (a mini-game or a room) before
// the window closes; short of energy or keys the window stays. The close button drops the
// room's power-up registry. A summon or exile refreshes only the anomaly panel and its
// buttons: the drop list, the rewards and the price keep what they showed.
class EnterHogWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* ADD_ANOMALY_SOUND = "app:/common/sounds/sounds/AddAnomaly.mp3";
    static constexpr const char* REMOVE_ANOMALY_SOUND = "app:/common/sounds/sounds/RemoveAnomaly.mp3";
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* BUTTON_ANIMATION = "app:/common/x1/enter_button.zip";
    static constexpr const char* NO_ANOMALY_IMAGE = "app:/common/no_anomaly.png";
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr int hog_price_tutor_step_id = 10;
    static constexpr double HINT_DELAY_MS = 600;
    static constexpr double SCROLL_SECONDS = 0.3;
    static constexpr float GLOW_ALPHA = 0.7f;
    static constexpr float GLOW_STEP = 0.01f;
    static constexpr float GLOW_TURN = 0.4f;

    // The fill of star `index` (1 to 5): full below the room's level, empty above it, and
    // the share of the level's points at it. A level without a points maximum leaves its
    // star empty.
    static double starFill(int index, const PlayRoomProfile& room);
    // One frame of the anomaly glow: turns rising at or below 0.4 and falling at 1, then
    // moves 0.01 within 0 to 1.
    static float glowStep(float alpha, bool& rising);

    static constexpr const char* PRICE_TUTOR_ROOM = "room_pharmacy";

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;
    // A tutorial that has passed its price step points into this window only in the
    // pharmacy, at the price; elsewhere its step ends and the effects take no touches.
    bool checkTutorItem(const std::string& name) override;

protected:
    void completed() override;

private:
    // The energy the entry costs now: what the start button asks and the opening spends.
    int32_t requiredEnergy() const;
    int32_t moneyBonus() const;
    int32_t experienceBonus() const;
    int32_t dropBonus() const;
    void fillModePanel();
    void fillStars();
    void fillAnomalyPanel();
    void refreshAnomalyButtons();
    void fillRewards();
    void fillPrice();
    void fillPowerups();
    void buildDropList();
    void addDrop(const std::shared_ptr<InventoryItemAsset>& item, bool show);
    void scrollDrops(int direction);
    void stopGlow();
    void onAnomalyTouch(platform::display::TouchEvent& event);
    void showAnomalyHint();
    std::string anomalyName() const;
    int32_t talentReward(const std::string& talent) const;
    double socialPower(const std::string& talent) const;
    double buffPower(const char* type) const;
    void openRoom();

    void btn_start_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void btn_anomaly_onClick(UIButton*);
    void btn_exile_onClick(UIButton*);
    void openAnomalyWindow();
    void onTutorTap(const std::shared_ptr<platform::display::TouchEvent>& event,
                    const platform::display::Point& point);

    std::shared_ptr<EnterHogWindowView> _view;
    std::shared_ptr<NtfMapRoomOpen> _ntfMapRoomOpen;
    std::shared_ptr<NtfMinigameOpen> _ntfMinigameOpen;
    std::shared_ptr<NtfUpdateMapPins> _ntfUpdateMapPins;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    // Not every context has them.
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<EffectsLayer> _effectsLayer;

    bool _glowRising = true;
    std::shared_ptr<platform::display::ColorMatrixFilter> _glowFilter;
    platform::display::ScopedEventListener _glowTicker;
    std::shared_ptr<RoomPreviewView> _preview;
    platform::runtime::EventLoop::Handle _hintTimer = 0;
    platform::display::Point _touchAt;
    std::set<std::string> _dropItems;
    std::shared_ptr<platform::controls::LayoutGroup> _dropContainer;
    std::shared_ptr<platform::controls::LayoutGroup> _powerupContainer;
    bool _dropListBuilt = false;
    platform::display::ScopedEventListener _anomalyTouch;
    platform::display::ScopedEventListener _scrollStart;
    platform::mvc::ScopedConnection _updatePins;
    platform::mvc::ScopedConnection _tutorTap;
    std::vector<platform::mvc::ScopedConnection> _buttons;
    platform::core::Liveness _liveness;
};

}  // namespace game
