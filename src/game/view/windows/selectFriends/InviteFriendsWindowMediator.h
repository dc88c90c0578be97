#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ControlsInput;
class ScrollContainer;
}  // namespace platform::controls

namespace game {

class FriendGlobalAsset;
class FriendsController;
class GiftsController;
class ISearchable;
class InviteFriendsSlotView;
class InviteFriendsWindowView;
class ItemsController;
class ScrollIndicatorController;
class SearchController;
class UIButton;

// Sends one item to the friends marked. Every friend the server knows starts unmarked;
// "check_all" marks or unmarks the friends shown, a search shows the friends found
// unmarked (the marks of the others stay). The send serves the marked friends in the
// friends' order while the press's budget lasts: the free sends not spoken for by sends
// still awaiting their answer, and the units owned.
class InviteFriendsWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    static constexpr int COLUMNS = 2;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    int markedCount() const;
    bool isMarked(const std::string& friendId) const;
    const std::vector<std::shared_ptr<InviteFriendsSlotView>>& slots() const { return _slots; }
    // The height of the list of `friends`: 175 for every two.
    static float contentHeight(size_t friends);

protected:
    void completed() override;

private:
    void buildList(float width, float height, float x, float y);
    void addSlot(const std::shared_ptr<FriendGlobalAsset>& friendAsset);
    void removeSlots();
    void onMarked(const std::string& friendId, bool marked);
    void onSearch(const std::vector<std::shared_ptr<ISearchable>>& found);
    void markShown();
    void showControls();
    void btn_accept_all_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    std::shared_ptr<InviteFriendsWindowView> _view;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<GiftsController> _gifts;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<platform::controls::ControlsInput> _input;

    std::unordered_map<std::string, bool> _marks;
    std::vector<std::shared_ptr<InviteFriendsSlotView>> _slots;
    std::vector<platform::mvc::ScopedConnection> _slotMarks;
    std::shared_ptr<platform::controls::ScrollContainer> _list;
    std::shared_ptr<ScrollIndicatorController> _indicator;
    std::shared_ptr<SearchController> _search;
    platform::mvc::ScopedConnection _searched;
    platform::display::ScopedEventListener _checkAllTouch;
    bool _sent = false;
};

}  // namespace game
