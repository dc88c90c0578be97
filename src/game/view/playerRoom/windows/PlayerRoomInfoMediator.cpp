/*
 * Runs the comfort window: completed fills the controls, subscribes to the ready signal and then
 * shows the window. The view's type chooses the title and which of two panels stays visible. Once
 * the window has slid in, the base class takes over the tutorial step, and its close serves both
 * buttons. destroy undoes the subscription before the base class cleans up.
 */
#include "game/view/playerRoom/windows/PlayerRoomInfoMediator.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/ComfortStars.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/playerRoom/StarFill.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"

namespace game {

namespace pd = platform::display;

namespace {

// Accepts a null panel and returns null for a missing or differently typed child, so fill can pass
// on its lookups unchecked.
UITextField* textIn(pd::DisplayObjectContainer* panel, const char* name) {
    return panel ? dynamic_cast<UITextField*>(panel->getChildByName(name)) : nullptr;
}

// Registers the field with its key instead of setting a text at once. The registration takes a
// shared pointer, so one is obtained from the raw pointer that the child lookup returned.
void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

}  // namespace

PlayerRoomInfoMediator::PlayerRoomInfoMediator() : TutorStepWindowMediator(TUTOR_STEP) {}
PlayerRoomInfoMediator::~PlayerRoomInfoMediator() = default;

void PlayerRoomInfoMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _decor);
}

void PlayerRoomInfoMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &PlayerRoomInfoMediator::btn_ok_onClick);
    table.binding("btn_close_onClick", &PlayerRoomInfoMediator::btn_close_onClick);
}

// The order matters: the controls are filled before the window appears, and the ready signal is
// connected before showWindow so that the slide-in cannot be missed. The callback is guarded by
// _life because it captures this.
void PlayerRoomInfoMediator::completed() {
    BaseWindowMediator::completed();
    fill();
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

// Both panels exist in the same clip, and the one that does not belong to the form is hidden. The
// picture and the stars are shared by both forms.
void PlayerRoomInfoMediator::fill() {
    const auto& clip = controlClip();
    localise(textIn(clip.get(), "title_txt"), _view->titleKey());
    auto* info =
        dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(PlayerRoomInfoView::COMFORT_INFO));
    auto* max =
        dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(PlayerRoomInfoView::MAX_COMFORT));
    // A type other than MAX_COMFORT gets the plain explanation panel, while the title key still
    // uses the type as given.
    const bool full = _view->type() == PlayerRoomInfoView::MAX_COMFORT;
    if (full) {
        if (auto* text = textIn(max, "description_txt")) text->setAlign("center", "top");
        if (info) info->setVisible(false);
    } else if (max) {
        max->setVisible(false);
    }
    // These steps run for both forms. In the full-comfort form they touch a panel that is already
    // hidden, which has no visible effect.
    for (const char* name : {"info_txt", "description_txt"})
        if (auto* text = textIn(info, name)) text->setAlign("left", "center");
    localise(textIn(info, "description_txt"), "window_room_info/comfort_info/description");
    localise(textIn(info, "info_txt"), "window_room_info/comfort_info/text");
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("image_slot")))
        image->setImageSrc(PlayerRoomInfoView::PREVIEW);
    // The stars are drawn once, while the window is being filled; a later change of comfort does
    // not redraw them here.
    if (auto* stars = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName("stars_panel")))
        StarFill::draw(*stars, ComfortStars::of(*_decor));
}

void PlayerRoomInfoMediator::btn_ok_onClick(UIButton*) {
    close();
}

void PlayerRoomInfoMediator::btn_close_onClick(UIButton*) {
    close();
}

// Renewing _life and dropping the connection come first, so that a late ready signal does not call
// slidIn on a window being torn down.
void PlayerRoomInfoMediator::destroy() {
    _life.renew();
    _ready.reset();
    TutorStepWindowMediator::destroy();
}

}  // namespace game
