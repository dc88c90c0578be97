#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::display {
class TouchEvent;
}

namespace game {

class AnimatedWindowView;
class Buffs;
class CurrentScreen;
class FriendsController;
class GameLocation;
class IWindow;
class NtfNotHOGRoomOpened;
class NtfQuestTaskRequest;
class NtfResearchCompleted;
class NtfRoomOpenedPowerUps;
class NtfScrollToMapViewItemRequested;
class NtfShowMeHowHide;
class NtfUpdateMapPins;
class NtfWindowAdded;
class NtfWindowRemoved;
class PinPlacementView;
class PinPulse;
class PlayRoomProfile;
class Researches;
class SocialBuffs;
class TutorialController;
class UserHealth;
class WindowsList;

// Keeps a location's pin up to date and makes it the player's way in. The pin shows the
// location's kind by its background (the first that applies: a mini-game, a laboratory,
// an anomaly, keys to pay, else the plain one; a locked location is always plain, and
// greyed), its icon, the play mode or anomaly of its room and the quest mark. A press
// (a touch that ends within 20 pixels of where it began) opens the laboratory, asks for
// the room's enter window when the player has the entry's energy, or opens the
// locked-room window. A mode change announces several properties at once: the pin
// refreshes once on the next turn for all of them, with the same end state. A laboratory
// pin pulses while its research runs and shows the green light once it has finished.
class PinPlacementMediator : public UIControlMediator {
public:
    static constexpr float PRESS_DISTANCE = 20;
    static constexpr const char* PURPLE_LIGHT = "app:/common/x1/pin_purple_light.zip";
    static constexpr const char* GREEN_LIGHT = "app:/common/x1/pin_green_light.zip";
    static constexpr const char* ARROW = "app:/common/x{=$scale_factor}/arrow_yellow.zip";
    static constexpr const char* PRESSED_CASE = "location_pin_pressed";
    static constexpr const char* RECOVERY_TUTOR = "recovery_energy_tutor";
    static constexpr platform::display::ColorMatrixFilter::Matrix4x5 GREY_MATRIX{
        0.22f, 0.22f, 0.22f, 0, 0, 0.27f, 0.27f, 0.27f, 0, 0, 0.31f, 0.31f, 0.31f, 0, 0, 0, 0, 0, 0.7f, 0};

    // The background of the location's pin, by the first rule that applies.
    static const char* backgroundFor(const GameLocation& location);
    // The icons the pin shows: the location's own, and the play mode's or anomaly's (empty
    // for none).
    static std::string locationIcon(const GameLocation& location);
    static std::string modeIcon(const GameLocation& location);
    // Whether a touch from `from` to `to` (global points) is a press, not a drag of the map.
    static bool isPress(platform::display::Point from, platform::display::Point to);
    // Puts a pin's foot (the bottom middle of its plain background, when it has one) at the
    // centre of the marker's bounds in the pin's parent.
    static void standOn(platform::display::DisplayObject& pin, platform::display::DisplayObject* simple,
                        platform::display::DisplayObject* marker);

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void refresh();
    void scheduleRefresh();
    void place();
    void clearIcons();
    void showQuestMark(const PlayRoomProfile* room);
    void setLocked(bool locked);
    void listenTouches(bool on);
    void onTouch(platform::display::TouchEvent& event);
    void press();
    void entryRequest();
    void openLaboratory(bool splash);
    void placeLight(const std::string& source);
    void removeLights();
    void onWindowAdded(const std::shared_ptr<IWindow>& window, bool first);
    void onWindowRemoved(const std::shared_ptr<IWindow>& window, bool last);
    void onScrollTo(const std::shared_ptr<platform::display::DisplayObject>& target);
    void hideArrow();
    void scaleArrow();
    bool laboratory() const;
    bool researchPin() const;
    void checkResearch();
    void startPulse();
    void stopPulse(bool rest);
    void onPointerRequest(const platform::core::Value& ids);
    void onTutorPoint(const platform::display::Point& point);
    float uiScale() const;

    std::shared_ptr<PinPlacementView> _view;
    std::shared_ptr<NtfWindowAdded> _ntfWindowAdded;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfUpdateMapPins> _ntfUpdateMapPins;
    std::shared_ptr<NtfRoomOpenedPowerUps> _ntfRoomOpenedPowerUps;
    std::shared_ptr<NtfNotHOGRoomOpened> _ntfNotHOGRoomOpened;
    std::shared_ptr<NtfQuestTaskRequest> _ntfQuestTaskRequest;
    std::shared_ptr<NtfScrollToMapViewItemRequested> _ntfScrollTo;
    std::shared_ptr<NtfShowMeHowHide> _ntfShowMeHowHide;
    std::shared_ptr<CurrentScreen> _screen;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    // Not every context has them.
    std::shared_ptr<UserHealth> _health;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<Researches> _researches;
    std::shared_ptr<NtfResearchCompleted> _ntfResearchCompleted;
    // The tutorials are asked for each time: they come later than the map.
    platform::mvc::Injector* _injector = nullptr;

    std::shared_ptr<PlayRoomProfile> _room;
    std::vector<platform::mvc::ScopedConnection> _listening;
    platform::display::ScopedEventListener _touch;
    std::shared_ptr<platform::display::ColorMatrixFilter> _bgGrey;
    std::shared_ptr<platform::display::ColorMatrixFilter> _iconGrey;
    std::shared_ptr<AnimatedWindowView> _arrow;
    std::shared_ptr<PinPulse> _pulse;
    platform::mvc::ScopedConnection _researchDone;
    platform::mvc::ScopedConnection _tutorPoint;
    platform::display::Point _touchStart;
    bool _refreshPending = false;
    platform::core::Liveness _liveness;
};

}  // namespace game
