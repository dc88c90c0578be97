#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"

namespace game {

class CasesList;
class InterviewWindowView;
class NtfTutorRoomTopPanelAnimate;
class UIButton;
class UIResourceItem;

// Runs a dialog window: loads its pack and the first line's character, shows the first
// line, and each touch on the main panel the next one; after the last the character
// slides out and the window closes. Each line shown and the window's end are statistics
// cases ("tutor_dialog_show", "tutor_dialog_hide"). A first line whose character has no
// record shows the window without a figure, said in one line.
class InterviewWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* CHARACTER_ALIAS = "character";
    static constexpr const char* ITEMS_CONDITION = "play_room#items";
    static constexpr const char* STORE_CONDITION = "control_map_ui_control_navigation_panel#store";
    static constexpr const char* NEXT_SOUND = "app:/common/sounds/sounds/DialogNext.mp3";

    InterviewWindowMediator();
    ~InterviewWindowMediator() override;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;
    void declareBindings(BindingDeclarations& table) const override;

    // The next line, or the end of the dialog after the last.
    void nextReplic();
    void btn_next_onClick(UIButton*) {}

protected:
    void completed() override;
    void updateView() override;

private:
    void onTouch(platform::display::Event& event);
    // The pointers the condition asks for, as fractions of the view port.
    void addPointers();

    std::shared_ptr<InterviewWindowView> _view;
    std::shared_ptr<CasesList> _cases;
    std::shared_ptr<NtfTutorRoomTopPanelAnimate> _ntfTopPanelAnimate;
    std::string _characterSrc;
    std::shared_ptr<UIResourceItem> _characterPack;
    std::string _lastShown;
    bool _ending = false;
    platform::display::ScopedEventListener _touches;
    platform::core::Liveness _life;
};

}  // namespace game
