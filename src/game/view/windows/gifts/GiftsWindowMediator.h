#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ControlsInput;
}

namespace game {

class BaseGiftPanelImpl;
class GiftsController;
class GiftsWindowView;
class SearchController;
class UIButton;

// The four tabs of the gifts window, one panel at a time (the send tab first), the
// counter of free sends used, take-all-and-thank and the shared search box.
class GiftsWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* TAB_SOUND = "app:/common/sounds/sounds/TabClick.mp3";
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";
    static constexpr const char* TABS[] = {"btn_send", "btn_my_gifts", "btn_friends", "btn_collections"};

    GiftsWindowMediator();
    ~GiftsWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    BaseGiftPanelImpl* panel() const { return _panel.get(); }
    const std::string& tab() const { return _tab; }
    // The text the counter shows for `used` free sends.
    static std::string counterText(int32_t used);

protected:
    void completed() override;

private:
    void showTab(const std::string& tab);
    void writeCounter();
    void btn_send_onClick(UIButton*);
    void btn_my_gifts_onClick(UIButton*);
    void btn_friends_onClick(UIButton*);
    void btn_collections_onClick(UIButton*);
    void btn_accept_all_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void onTab(const std::string& tab);

    std::shared_ptr<GiftsWindowView> _view;
    std::shared_ptr<GiftsController> _gifts;
    std::shared_ptr<platform::controls::ControlsInput> _input;
    std::shared_ptr<SearchController> _search;
    std::unique_ptr<BaseGiftPanelImpl> _panel;
    std::string _tab;
    platform::mvc::ScopedConnection _counter;
};

}  // namespace game
