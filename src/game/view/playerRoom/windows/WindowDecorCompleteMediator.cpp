/*
 * Runs two windows: the congratulation on a finished upgrade and the notice for a piece at its
 * last level. Both fill their controls in completed before showing the window. The first also
 * takes part in the tutorial through TutorStepWindowMediator, so it listens for the slide-in and
 * has a teardown of its own. The second derives from the plain window mediator and just shows a
 * picture and closes.
 */
#include "game/view/playerRoom/windows/WindowDecorCompleteMediator.h"

#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"

namespace game {

using Parts = DecorWindowParts;

WindowDecorCompleteMediator::WindowDecorCompleteMediator() : TutorStepWindowMediator(TUTOR_STEP) {}
WindowDecorCompleteMediator::~WindowDecorCompleteMediator() = default;

void WindowDecorCompleteMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void WindowDecorCompleteMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_share_onClick", &WindowDecorCompleteMediator::btn_share_onClick);
    table.binding("btn_close_onClick", &WindowDecorCompleteMediator::btn_close_onClick);
}

// The ready signal is connected before showWindow, so the tutorial step cannot miss the slide-in.
void WindowDecorCompleteMediator::completed() {
    BaseWindowMediator::completed();
    fill();
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

// Expects the view's piece to be set, while the controls are optional: one that the clip lacks is
// skipped.
void WindowDecorCompleteMediator::fill() {
    const auto& clip = controlClip();
    if (auto* share = dynamic_cast<UIBtnTrap*>(clip->getChildByName("btn_share")))
        share->setLabel(Parts::text(SHARE_TEXT));
    // By the time this window opens the reached level is the piece's current one, and it is drawn
    // in full colour. If the piece has no current level, fillSlot shows empty texts and the
    // preview picture.
    Parts::fillSlot(Parts::container(clip.get(), "slot"), *_view->decor(),
                    _view->decor()->getCurrentLevelAsset(), false);
    // This is a child of the clip itself, separate from the slot's "label" that fillSlot writes.
    // Only its alignment is set here.
    if (UITextField* label = Parts::textField(clip.get(), "Label")) label->setAlign("center", "center");
}

// Does the same as the close button; it is a separate handler because the share control is a
// UIBtnTrap and has its own binding name.
void WindowDecorCompleteMediator::btn_share_onClick(UIBtnTrap*) {
    close();
}

void WindowDecorCompleteMediator::btn_close_onClick(UIButton*) {
    close();
}

// Ends the guard and the ready connection before the base teardown, so slidIn is not called on a
// window that is going away.
void WindowDecorCompleteMediator::destroy() {
    _life.end();
    _ready.reset();
    TutorStepWindowMediator::destroy();
}

void WindowDecorMaxMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void WindowDecorMaxMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &WindowDecorMaxMediator::btn_close_onClick);
}

// In this window "slot" is the image itself, whereas in the congratulation it is a container with
// several children. A piece without a last upgrade gets the preview picture.
void WindowDecorMaxMediator::completed() {
    BaseWindowMediator::completed();
    const auto last = _view->decor()->getLastUpgrade();
    if (auto* image = dynamic_cast<UIImage*>(controlClip()->getChildByName("slot")))
        image->setImageSrc(last ? Parts::imageOf(*last) : Parts::PREVIEW);
    showWindow();
}

// Plays the sound and closes directly, because the shared close belongs to
// TutorStepWindowMediator, which is not a base of this class.
void WindowDecorMaxMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

}  // namespace game
