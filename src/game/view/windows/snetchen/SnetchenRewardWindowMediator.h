#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}

namespace game {

class CasesList;
class CharacterAsset;
class CurrentScreen;
class ItemsController;
class NtfCharacterReady;
class NtfClearRoomEffects;
class NtfInventoryItemAssetAdded;
class NtfUpdateChangeCount;
class SnetchenExchange;
class SnetchenRewardWindowView;
class UIButton;
class UIClip;

// The exchange window: the point's character slides into the left slot once the window
// is in, and stands on "char_ancor"; the request shows have/asked × multiplier; the
// multiplier control shows when the player can pay twice or more. OK with too little opens
// the find-or-buy window for the request; otherwise it trades multiplier times over (see
// SnetchenExchange) and closes, and the map runs the screens the trade may have queued.
// Every inventory addition while the window is open recomputes the request's texts.
class SnetchenRewardWindowMediator : public BaseWindowMediator {
public:
    static constexpr float SCROLL_STEP = 142;
    static constexpr double SCROLL_SECONDS = 0.3;
    // From this many cells on the drop list scrolls with its arrows.
    static constexpr size_t ARROWS_FROM = 4;
    static constexpr float CENTRED_COUNT_PANELS = 3.5f;
    static constexpr const char* START_SOUND = "app:/common/sounds/sounds/SnetchenStart.mp3";
    static constexpr const char* END_SOUND = "app:/common/sounds/sounds/SnetchenEnd.mp3";
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* OK_TITLE = "window_snetchen/btn_ok/title";

    SnetchenRewardWindowMediator();
    ~SnetchenRewardWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    void initDropPanel();
    void initRewardPanel();

protected:
    void completed() override;

private:
    void btn_ok_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void btn_up_onClick(UIButton*);
    void btn_down_onClick(UIButton*);
    void btn_next_drop_onClick(UIButton*);
    void btn_prev_drop_onClick(UIButton*);

    void changeMultiplier(int32_t step);
    void refreshTexts();
    void scrollDrops(float by);
    void updateArrows();
    void addCharacter();
    void onCharacterReady();
    void exchange();

    std::shared_ptr<SnetchenRewardWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CasesList> _casesList;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfCharacterReady> _ntfCharacterReady;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;
    std::shared_ptr<NtfUpdateChangeCount> _ntfUpdateChangeCount;
    std::shared_ptr<NtfClearRoomEffects> _ntfClearRoomEffects;
    std::shared_ptr<SnetchenExchange> _exchange;
    std::shared_ptr<CharacterAsset> _character;
    bool _characterShown = false;
    int32_t _multiplier = 1;
    float _rewardX = 0;
    bool _done = false;
    size_t _cells = 0;
    std::shared_ptr<platform::controls::LayoutGroup> _dropContainer;
    platform::mvc::ScopedConnection _characterReady;
    platform::mvc::ScopedConnection _itemAdded;
    platform::display::ScopedEventListener _scrollStart;
    platform::display::ScopedEventListener _dropTouch;
    platform::core::Liveness _life;
};

}  // namespace game
