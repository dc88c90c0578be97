#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class BlurFilter;
class DisplayObject;
class DisplayObjectContainer;
class Tween;
}  // namespace platform::display

namespace game {

class NtfPlayRoomItemInStackUpdated;
class NtfPlayRoomScorePaused;
class NtfPlayRoomScoreResumed;
class NtfRequestCurrentWordItemsState;
class NtfRoomBottomMenuReady;
class NtfTutorRoomTopPanelAnimate;
class NtfWordItemsListBoxCreated;
class OpenedRoom;
class PlayRoomInfo;
class PlayRoomInfoCollection;
class RoomBottomMenuView;
class RoomModeFactories;
class UITextField;

// Fills the search list with the opened room's listed items in the look of its list
// mode (or shows the pairs counter in the pair and mini-game modes), blurs the panel
// while the room is paused, blinks it while a tutorial dialog talks about the items and
// reports its height once its clip is in.
class RoomBottomMenuMediator : public UIControlMediator {
public:
    static constexpr const char* PAIR_TITLE = "control_room_ui/tooltip_mode_pair/title";
    static constexpr const char* HEXAGON_TEXT = "room_top_menu/tooltip_minigame_hexagon/text";
    static constexpr const char* PAIR_MINIGAME_TEXT = "room_top_menu/tooltip_minigame_pair/text";
    static constexpr float PAUSE_BLUR = 5;
    static constexpr float PAUSE_RESOLUTION = 0.9f;
    static constexpr double BLINK_TIME = 0.7;

    RoomBottomMenuMediator();
    ~RoomBottomMenuMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    std::shared_ptr<platform::display::DisplayObject> items_listbox_createListItem();
    std::shared_ptr<platform::display::DisplayObject> powerups_listbox_createListItem();

protected:
    void completed() override;

private:
    void refreshCounter();
    void blink(bool on);
    void stopBlink();

    std::shared_ptr<RoomBottomMenuView> _view;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<RoomModeFactories> _factories;
    std::shared_ptr<PlayRoomInfoCollection> _collection;
    std::shared_ptr<NtfRoomBottomMenuReady> _ntfReady;
    std::shared_ptr<NtfWordItemsListBoxCreated> _ntfListBoxCreated;
    std::shared_ptr<NtfPlayRoomScorePaused> _ntfPaused;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfPlayRoomItemInStackUpdated> _ntfInStackUpdated;
    std::shared_ptr<NtfRequestCurrentWordItemsState> _ntfWordState;
    std::shared_ptr<NtfTutorRoomTopPanelAnimate> _ntfBlink;
    std::shared_ptr<PlayRoomInfo> _info;
    platform::display::DisplayObjectContainer* _bottomPanel = nullptr;
    platform::display::DisplayObjectContainer* _countLabel = nullptr;
    UITextField* _labelText = nullptr;
    std::shared_ptr<platform::display::Tween> _blink;
    std::shared_ptr<platform::display::BlurFilter> _blur;
    platform::mvc::ScopedConnection _paused;
    platform::mvc::ScopedConnection _resumed;
    platform::mvc::ScopedConnection _inStackUpdated;
    platform::mvc::ScopedConnection _wordState;
    platform::mvc::ScopedConnection _blinkRequest;
};

}  // namespace game
