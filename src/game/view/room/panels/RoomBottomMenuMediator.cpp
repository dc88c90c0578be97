/*
 * Ties the room's signals to the panel view in stages. inject gathers the collaborators,
 * initialize takes the room info and subscribes, and completed looks up the label, chooses between
 * counter and list, and announces the panel. The room's mode decides what is shown: refreshCounter
 * writes the label, while the list asks the createListItem methods for its rows. The panel and
 * label are held as raw pointers into the view's clip, so they are null before completed and are
 * cleared again in destroy.
 */
#include "game/view/room/panels/RoomBottomMenuMediator.h"

#include "game/asset/uiElements/UIListBox.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/PlayRoomInfoCollection.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/ICurrentPhraseState.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfRequestCurrentWordItemsState.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/notify/NtfWordItemsListBoxCreated.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/windows/listBox/PowerUPItemRendererView.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

namespace {

// Falls back to the key itself when there is no localization controller, so a label still gets
// some text.
std::string localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : key;
}

// Modes are compared by address, as each one is a single shared object. A null mode matches none
// of them and so counts as a list mode.
bool countsPairs(const RoomGameModeType* mode) {
    return mode == &RoomGameModeType::PAIR || mode == &RoomGameModeType::MINIGAME_PAIR ||
           mode == &RoomGameModeType::MINIGAME_HEXAGON;
}

}  // namespace

RoomBottomMenuMediator::RoomBottomMenuMediator()
    : _blur(std::make_shared<platform::display::BlurFilter>(PAUSE_BLUR, PAUSE_BLUR, PAUSE_RESOLUTION)) {}

// Stopping twice is harmless, so this also covers a mediator that goes away without destroy. The
// fade's completion callback captures this and must not outlive it.
RoomBottomMenuMediator::~RoomBottomMenuMediator() {
    stopBlink();
}

void RoomBottomMenuMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _openedRoom, _factories, _ntfReady, _ntfListBoxCreated, _ntfPaused, _ntfResumed,
            _ntfInStackUpdated, _ntfWordState, _ntfBlink);
    // The collection is optional: without a mapping it stays null, and completed hands that null
    // to the list.
    if (in.hasMapping<PlayRoomInfoCollection>()) _collection = in.getInstance<PlayRoomInfoCollection>();
}

void RoomBottomMenuMediator::initialize() {
    // The info is read once here, so the mode and the counter keep following this room even if the
    // opened room later holds another info.
    _info = _openedRoom->info();
    _paused = _ntfPaused->add([this] { _view->setFilter(_blur); });
    _resumed = _ntfResumed->add([this] { _view->setFilter(nullptr); });
    _inStackUpdated = _ntfInStackUpdated->add([this](const auto&) { refreshCounter(); });
    // The answer travels back through the argument: each row that implements ICurrentPhraseState
    // is appended to the asker's container. Rows of other kinds are skipped, and with no container
    // or no list nothing is added.
    _wordState = _ntfWordState->add([this](const auto& states) {
        UIListBox* list = _view->itemsListBox();
        if (!states || !list) return;
        for (const auto& renderer : list->rendererList())
            if (auto state = std::dynamic_pointer_cast<ICurrentPhraseState>(renderer))
                states->push_back(std::move(state));
    });
    _blinkRequest = _ntfBlink->add([this](bool on) { blink(on); });
    UIControlMediator::initialize();
}

void RoomBottomMenuMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    // The names are what the binding table is searched by, so they have to stay in step with the
    // names used on the list's side.
    table.member("items_listbox_createListItem", &RoomBottomMenuMediator::items_listbox_createListItem);
    table.member("powerups_listbox_createListItem", &RoomBottomMenuMediator::powerups_listbox_createListItem);
}

// The row type follows the mode's itemsStackMode, the same key that picks the layout in completed.
// The cast gives null if the renderer is not a display object.
std::shared_ptr<platform::display::DisplayObject> RoomBottomMenuMediator::items_listbox_createListItem() {
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(
        _factories->getRenderer(_info->mode()->itemsStackMode()));
}

std::shared_ptr<platform::display::DisplayObject> RoomBottomMenuMediator::powerups_listbox_createListItem() {
    return std::make_shared<PowerUPItemRendererView>();
}

void RoomBottomMenuMediator::completed() {
    UIControlMediator::completed();
    _bottomPanel = _view->bottomPanel();
    _countLabel = _bottomPanel ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                                     _bottomPanel->getChildByName("item_count_label"))
                               : nullptr;
    _labelText = _countLabel ? dynamic_cast<UITextField*>(_countLabel->getChildByName("label_txt")) : nullptr;
    // The label was unknown until now, so counter updates that came earlier were dropped; this
    // call catches up.
    refreshCounter();
    UIListBox* list = _view->itemsListBox();
    const RoomGameModeType* mode = _info ? _info->mode() : nullptr;
    // The layout is set ahead of the collection, and in the pair modes too, although their list
    // gets no collection here.
    if (list && mode) list->setLayout(_factories->getLayout(mode->itemsStackMode()));
    if (countsPairs(mode)) {
        if (_countLabel) _countLabel->setVisible(true);
    } else {
        if (_countLabel) _countLabel->setVisible(false);
        if (list) {
            list->setCollection(_collection);
            list->setTouchable(true);
        }
    }
    _ntfListBoxCreated->dispatch(_info);
    const platform::display::DisplayObject* panel = _view->rootDisplayObject();
    // The height goes in the first argument, the top menu's mediator uses the second. It is the
    // bounds height times the panel's scale: 120 at scale 1.5 reports 180. Without a panel the
    // scale counts as 1.
    _ntfReady->dispatch(_view->fakeBounds().height * (panel ? panel->scaleY() : 1), 0);
}

void RoomBottomMenuMediator::refreshCounter() {
    if (!_labelText || !_info) return;
    const RoomGameModeType* mode = _info->mode();
    // Two items make one pair and the division drops a remainder, so 7 available items show as 3.
    // The two mini-game modes then replace this text with a fixed hint that has no number.
    std::string text = localized(PAIR_TITLE) + ": " + std::to_string(_info->availableItems().size() / 2);
    if (mode == &RoomGameModeType::MINIGAME_HEXAGON) text = localized(HEXAGON_TEXT);
    if (mode == &RoomGameModeType::MINIGAME_PAIR) text = localized(PAIR_MINIGAME_TEXT);
    _labelText->setText(std::move(text));
}

// Any running fade is dropped and the alpha put back to 1 first, so switching off midway never
// leaves the panel half transparent, and switching on twice does not stack two fades.
void RoomBottomMenuMediator::blink(bool on) {
    stopBlink();
    if (!_bottomPanel) return;
    _bottomPanel->setAlpha(1);
    if (!on || !TweenAnimationUtils::hasJuggler()) return;
    auto tween =
        std::make_shared<platform::display::Tween>(BLINK_TIME, platform::display::Transitions::LINEAR);
    platform::display::DisplayObjectContainer* panel = _bottomPanel;
    tween->animate([panel] { return double(panel->alpha()); },
                   [panel](double a) { panel->setAlpha(float(a)); }, 0.5);
    tween->setReverse(true);
    // With reverse set, the two passes are one fade from 1 to 0.5 and one back. Completion calls
    // blink(true) again, which keeps the panel blinking until blink(false) or destroy.
    tween->setRepeatCount(2);
    tween->setOnComplete([this] { blink(true); });
    _blink = tween;
    TweenAnimationUtils::juggler().add(tween);
}

void RoomBottomMenuMediator::stopBlink() {
    if (!_blink) return;
    // The juggler holds the tween as well, so resetting the member alone would leave the fade
    // running on the panel.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(_blink.get());
    _blink.reset();
}

void RoomBottomMenuMediator::destroy() {
    // The fade goes first because it writes to the panel whose pointer is cleared below. The
    // connections follow, as their callbacks use this and the view.
    stopBlink();
    _paused.reset();
    _resumed.reset();
    _inStackUpdated.reset();
    _wordState.reset();
    _blinkRequest.reset();
    _bottomPanel = _countLabel = nullptr;
    _labelText = nullptr;
    UIControlMediator::destroy();
}

}  // namespace game
