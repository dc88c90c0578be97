#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class Tween;
}

namespace game {

class AnimatedWindowView;
class AssetItem;
class CurrentScreen;
class Decor;
class GiftsController;
class InventoryItemAsset;
class MarathonController;
class NavigationPanelView;
class NtfDecorUpgradeComplete;
class NtfInventoryItemAssetAdded;
class NtfManualConditionTargetCLicked;
class NtfNavigateTo;
class NtfNeedCollectionIndicator;
class NtfShowMeHowElementUI;
class NtfWindowRemoved;
class TutorialController;

// Runs the navigation bar: a tap on an icon announces its destination; four badges say
// that something waits behind their icons (a new puzzle piece, a due daily reward, a
// complete collection, received gifts), and each badge check tells the right panel
// whether to show the collection indicator. Show-me-how guidance makes its icon pulse;
// tutorial pointer requests for an icon are answered. The events icon shows on the map
// while a game event is listed.
class NavigationPanelMediator : public UIControlMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";
    static constexpr const char* PUZZLE_TUTOR = "puzzle_tutor";
    static constexpr const char* FIRST_PUZZLE = "puzzle_1";
    static constexpr float BADGE_OFFSET = 30;
    static constexpr float PULSE_FORCE = 1.6f;
    static constexpr double PULSE_HALF_S = 0.6;

    NavigationPanelMediator();
    ~NavigationPanelMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // The badge check; takes no notice of what it hears, so it serves as any listener.
    template <class... Args>
    void exclamation(const Args&...) {
        checkBadges();
    }

    // None before the clip, each: "collections_exclamation", "gifts_exclamation",
    // "marathon_exclamation", "puzzles_exclamation".
    AnimatedWindowView* badge(const std::string& name) const;

protected:
    void completed() override;

private:
    struct Pulsing {
        platform::display::DisplayObject* icon = nullptr;
        float x = 0, y = 0, scale = 1;
    };

    void checkBadges();
    bool newPuzzlePiece() const;
    bool openPuzzles();
    bool someEventListed() const;
    bool someCollectionComplete() const;
    void onIconTouch(platform::display::DisplayObject* icon, platform::display::Event& event);
    void onShowMeHow(const std::shared_ptr<AssetItem>& item);
    void stopPulse();
    void onPointerRequest(const platform::core::Value& ids);
    void onGlobalPoint(const platform::display::Point& point);
    void onDecorWindowRemoved(bool last);
    void listenPointerRequests();
    void applyIconRules(bool inRoom);
    std::shared_ptr<TutorialController> tutorials() const;

    std::shared_ptr<NavigationPanelView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<MarathonController> _marathon;
    std::shared_ptr<GiftsController> _gifts;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<NtfShowMeHowElementUI> _ntfShowMeHowElementUI;
    std::shared_ptr<NtfWindowRemoved> _ntfWindowRemoved;
    std::shared_ptr<NtfDecorUpgradeComplete> _ntfDecorUpgradeComplete;
    std::shared_ptr<NtfNavigateTo> _ntfNavigateTo;
    std::shared_ptr<NtfNeedCollectionIndicator> _ntfNeedCollectionIndicator;
    std::shared_ptr<NtfManualConditionTargetCLicked> _ntfManualConditionTargetCLicked;
    std::vector<std::shared_ptr<AnimatedWindowView>> _badges;
    std::vector<platform::display::ScopedEventListener> _iconTouches;
    Pulsing _pulsing;
    std::shared_ptr<platform::display::Tween> _pulse;
    platform::mvc::ScopedConnection _itemAdded;
    platform::mvc::ScopedConnection _showMeHow;
    platform::mvc::ScopedConnection _giftsChanged;
    platform::mvc::ScopedConnection _windowRemoved;
    platform::mvc::ScopedConnection _decorUpgrade;
    platform::mvc::ScopedConnection _decorWindowRemoved;
    platform::mvc::ScopedConnection _pointerRequest;
    platform::mvc::ScopedConnection _globalPoint;
    platform::core::Liveness _life;
};

}  // namespace game
