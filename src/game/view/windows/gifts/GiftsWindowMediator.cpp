/*
 * Runs the gifts window as a set of tabs where one panel object exists at a time. Once the clip is
 * ready, the search controller is built, the first tab opens, the counter is subscribed and
 * written, and the window is shown. A tab button goes through onTab to showTab, which tears down
 * the old panel before building the next. The panels are handed the clip, the injector and a raw
 * search pointer, so teardown drops the panel before the search.
 */
#include "game/view/windows/gifts/GiftsWindowMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/utils/SearchController.h"
#include "game/view/windows/gifts/GiftPanels.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "platform/controls/ControlsInput.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace game {

using platform::display::DisplayObjectContainer;

GiftsWindowMediator::GiftsWindowMediator() = default;
// Defaulted here rather than in the header, because the unique_ptr needs the panel's complete type
// to delete it.
GiftsWindowMediator::~GiftsWindowMediator() = default;

// With 3 used, the text is "3/" followed by FREE_GIFTS_COUNT.
std::string GiftsWindowMediator::counterText(int32_t used) {
    return std::to_string(used) + "/" + std::to_string(GiftsController::FREE_GIFTS_COUNT);
}

void GiftsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _gifts);
    // The input mapping is optional: without it _input stays null and completed() makes one from
    // the stage.
    if (in.hasMapping<platform::controls::ControlsInput>())
        _input = in.getInstance<platform::controls::ControlsInput>();
}

void GiftsWindowMediator::initialize() {
    BaseWindowMediator::initialize();
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
}

void GiftsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_send_onClick", &GiftsWindowMediator::btn_send_onClick);
    table.binding("btn_my_gifts_onClick", &GiftsWindowMediator::btn_my_gifts_onClick);
    table.binding("btn_friends_onClick", &GiftsWindowMediator::btn_friends_onClick);
    table.binding("btn_collections_onClick", &GiftsWindowMediator::btn_collections_onClick);
    table.binding("btn_accept_all_onClick", &GiftsWindowMediator::btn_accept_all_onClick);
    table.binding("btn_close_onClick", &GiftsWindowMediator::btn_close_onClick);
}

void GiftsWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& clip = controlClip();
    // Without a clip nothing below runs, so no tab opens, the counter is not subscribed and
    // showWindow is not called here.
    if (!clip) return;
    if (auto* panel = dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("search_panel"))) {
        // Without the game's text entry the field takes no typing, but the search runs.
        if (!_input && _view->stage())
            _input = std::make_shared<platform::controls::ControlsInput>(*_view->stage());
        // Must come before showTab, which passes _search on; with no search panel or no input the
        // tab's panel gets null.
        if (_input)
            _search = std::make_shared<SearchController>(
                std::static_pointer_cast<DisplayObjectContainer>(panel->sharedSelf()), *_input);
    }
    // Hidden before the first tab is built, so that this does not undo anything the new panel
    // shows.
    for (const char* area : {"friends_panel", "my_gifts_panel"})
        if (auto* list = clip->getChildByName(area)) list->setVisible(false);
    showTab(TABS[0]);
    // The callback captures this, so the connection has to be dropped in destroy().
    _counter = _gifts->propertyChangedSignal().add([this](const std::string& name) {
        if (name == GiftsController::FREE_SENDS_COUNT) writeCounter();
    });
    // The signal reports changes only, so the starting value is written by hand.
    writeCounter();
    showWindow();
}

void GiftsWindowMediator::writeCounter() {
    const auto& clip = controlClip();
    auto* panel = clip ? dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("send_panel")) : nullptr;
    if (auto* count = panel ? dynamic_cast<UITextField*>(panel->getChildByName("count_txt")) : nullptr)
        count->setText(counterText(_gifts->freeSendsCount()));
}

void GiftsWindowMediator::showTab(const std::string& tab) {
    // The old panel is cleared while it still exists, before its successor touches the same clip;
    // on the first call there is none.
    if (_panel) _panel->clear();
    _panel.reset();
    _tab = tab;
    const auto& clip = controlClip();
    // Each button is set, not just the chosen one, so the previous tab loses its check.
    for (const char* name : TABS)
        if (auto* button = clip ? dynamic_cast<UIButton*>(clip->getChildByName(name)) : nullptr)
            button->setCheckedState(tab == name);
    // The final branch takes whatever name is left, so a tab added to TABS needs its own branch or
    // it opens the collections panel.
    if (tab == "btn_send")
        _panel = std::make_unique<SendsGiftPanelImpl>();
    else if (tab == "btn_my_gifts")
        _panel = std::make_unique<MyGiftsPanelImpl>();
    else if (tab == "btn_friends")
        _panel = std::make_unique<FriendsWishesPanelImpl>();
    else
        _panel = std::make_unique<CollectionPanelImpl>();
    if (clip) _panel->create(*clip, *injector(), _search.get());
}

void GiftsWindowMediator::onTab(const std::string& tab) {
    // The sound plays even for the tab already open; the return below only avoids rebuilding its
    // panel.
    audioPlayer()->startPlayEffect(TAB_SOUND);
    if (tab == _tab) return;
    showTab(tab);
}

void GiftsWindowMediator::btn_send_onClick(UIButton*) {
    onTab("btn_send");
}
void GiftsWindowMediator::btn_my_gifts_onClick(UIButton*) {
    onTab("btn_my_gifts");
}
void GiftsWindowMediator::btn_friends_onClick(UIButton*) {
    onTab("btn_friends");
}
void GiftsWindowMediator::btn_collections_onClick(UIButton*) {
    onTab("btn_collections");
}

void GiftsWindowMediator::btn_accept_all_onClick(UIButton*) {
    _gifts->takeAllAndThanks();
    closeWindow();
}

void GiftsWindowMediator::btn_close_onClick(UIButton*) {
    closeWindow(std::string(CLICK_SOUND));
}

void GiftsWindowMediator::destroy() {
    // Dropped first, so that no property change reaches a mediator that is being taken apart.
    _counter.reset();
    if (_panel) _panel->clear();
    _panel.reset();
    if (_search) _search->destroy();
    _search.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
