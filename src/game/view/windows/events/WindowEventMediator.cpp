/*
 * Runs the event window from the loading of its packs to its closing. resourceList() asks for the
 * portrait's pack, resourcesComplete() keeps it, and completed() places it, builds the item row
 * and reward slots, subscribes to the event and shows the window. After that a property change
 * redraws just the time or the bar, while the info button sets the view's tab and runs
 * updateView(). The event and the tab live in the view, and clip elements are looked up there by
 * name on each use; a missing element is skipped.
 */
#include "game/view/windows/events/WindowEventMediator.h"

#include <utility>

#include "game/asset/common/events/EventItemAssetList.h"
#include "game/asset/common/events/EventRewardConditionAsset.h"
#include "game/asset/common/events/GameEventAsset.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/binding/EventDateTimePropertyConverter.h"
#include "game/model/cases/CasesList.h"
#include "game/model/events/GameEvent.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/events/EventItemView.h"
#include "game/view/windows/events/WindowEventView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace game {

using platform::display::DisplayObject;

namespace {

// Without a localization controller the text is the missing-key marker followed by the key, so the
// gap shows on screen instead of stopping the window.
std::string localized(const std::string& key) {
    const auto texts = LocalizationController::instance();
    return texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

// Texts are kept per event: for an event with id "spring" and key "message_first" the result is
// "window_event/spring/message_first".
std::string eventKey(const GameEvent& event, const std::string& key) {
    return "window_event/" + event.id() + "/" + key;
}

}  // namespace

// Feeds EventItemView::width(): with a base width of 130, two items are 260 wide each and three
// are 195 each, while any other count keeps 130.
float WindowEventMediator::gapFactor(size_t items) {
    switch (items) {
        case 2:
            return 2;
        case 3:
            return 1.5f;
        default:
            return 1;
    }
}

// In the same units as the base width of 130: one item moves right by 221, two by 84.5 and three
// by 26. Longer rows, and an empty one, stay where they are. The steps belong with those of
// gapFactor(), so a change to one calls for a look at the other.
float WindowEventMediator::rowShift(size_t items) {
    switch (items) {
        case 1:
            return EventItemView::BASE_WIDTH * 1.7f;
        case 2:
            return EventItemView::BASE_WIDTH * 0.65f;
        case 3:
            return EventItemView::BASE_WIDTH * 0.2f;
        default:
            return 0;
    }
}

float WindowEventMediator::barWidth(float minWidth, float fullWidth, int32_t score, int32_t maxScore) {
    // Without a full score there is no share to show: the bar stands full, as it does
    // once the score has reached it.
    if (maxScore <= 0 || score >= maxScore) return minWidth + fullWidth;
    // With an empty width of 10, a full extent of 300 and a score of 50 out of 200, the bar is 10
    // + 300 * 50 / 200 = 85 wide. Multiplying as floats first keeps the fraction that an integer
    // division of the scores would lose.
    return minWidth + fullWidth * static_cast<float>(score) / static_cast<float>(maxScore);
}

void WindowEventMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
    // These two may stay null, so each use of them below checks first.
    fillIfMapped(in, _items);
    fillIfMapped(in, _casesList);
}

void WindowEventMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_take_onClick", &WindowEventMediator::btn_take_onClick);
    table.binding("btn_close_onClick", &WindowEventMediator::btn_close_onClick);
    table.binding("btn_info_onClick", &WindowEventMediator::btn_info_onClick);
}

// The host's portrait comes with the window's pack; without the character the window
// opens without it.
void WindowEventMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    // The character, its source and a non-empty source string are all needed before a pack can be
    // requested; otherwise the list keeps what the base class put there.
    const auto character = _casesList ? _casesList->getCharacterAsset(HOST_CHARACTER) : nullptr;
    if (!character || !character->src() || character->src()->empty()) {
        platform::core::Log::info(std::string("window_event: no character record ") + HOST_CHARACTER +
                                  "; shown without the host");
        return;
    }
    // The alias is the key under which resourcesComplete() finds this pack again, so both must use
    // the same constant.
    list.emplace_back(*character->src(), ResourceType::UI_LIBRARY, CHARACTER_ALIAS, true, false);
}

void WindowEventMediator::resourcesComplete(const Items& dictionary) {
    // Kept before the base class goes on, so that whatever it starts from there already finds the
    // portrait's pack. With no entry the item stays null and addCharacter() does nothing.
    if (const auto found = dictionary.find(CHARACTER_ALIAS); found != dictionary.end())
        _characterItem = found->second;
    BaseWindowMediator::resourcesComplete(dictionary);
}

void WindowEventMediator::completed() {
    BaseWindowMediator::completed();
    addCharacter();
    fillItems();
    if (const auto& event = _view->event()) {
        // The slots get their info vigets here, once, while the pictures themselves are set by
        // showProgress() each time that tab is shown.
        addRewardSlot("half_slot", event->asset()->halfRewardAsset());
        addRewardSlot("full_slot", event->asset()->fullRewardAsset());
        // The handler captures this, so the connection is held in a member and dropped in
        // destroy().
        _eventChanged = event->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& property, const platform::core::Value&) {
                onPropertyChanged(property);
            });
    }
    updateView();
    // Comes last, so that the window appears with its row, slots and current tab already filled.
    showWindow();
}

void WindowEventMediator::addCharacter() {
    // The casts also take care of a pack that never came or is of another kind: the result is null
    // and the panel stays as it is.
    const auto* item = dynamic_cast<const UIResourceItem*>(_characterItem.get());
    auto* panel = _view->inInfo<DisplayObject>("char_panel");
    auto* holder = dynamic_cast<platform::display::DisplayObjectContainer*>(panel);
    if (!item || !item->library() || !holder) return;
    _character = item->library()->createClip(CHARACTER_CLIP);
    if (!_character) return;
    // The panel's size is read before the portrait is added, so that the portrait can't count
    // towards the size it is then stretched to.
    const float width = holder->width();
    const float height = holder->height();
    holder->addChild(_character);
    _character->setWidth(width);
    _character->setHeight(height);
}

// Called once from completed(): it adds a new row to the list each time, so a second call would
// show the items twice.
void WindowEventMediator::fillItems() {
    UIScrollArea* list = _view->inProgress<UIScrollArea>("items_list");
    const auto& event = _view->event();
    if (!list || !event) return;
    auto row = std::make_shared<platform::controls::LayoutGroup>();
    row->setLayout(std::make_shared<platform::controls::HorizontalLayout>());
    list->addContainer(row);
    if (const auto& scroll = list->scroll()) {
        scroll->setSize(list->width(), list->height());
        // The row is a single horizontal line, so there is nothing to scroll to vertically.
        scroll->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    }
    const auto& eventItems = event->asset()->eventItems();
    // An event without an item list gives an empty row, not an error.
    const auto names = eventItems ? eventItems->namesList() : std::vector<std::optional<std::string>>{};
    // The gap and the shift at the end both go by the number of names, so the two always come from
    // the same case.
    const float gap = gapFactor(names.size());
    for (const auto& name : names) {
        // A name can itself be absent, and the items controller too; either way the entry is
        // logged and skipped, and the rest of the row is still built.
        const auto item = _items && name ? _items->getItemAsset(*name) : nullptr;
        if (!item) {
            platform::core::Log::warning("window_event: event " + event->id() + " names an unknown item " +
                                         name.value_or(""));
            continue;
        }
        row->addChild(std::make_shared<EventItemView>(item, gap));
    }
    // Added to the row's present position, not set in its place, so an x given by the list is
    // kept.
    row->setX(row->x() + rowShift(names.size()));
}

void WindowEventMediator::addRewardSlot(const std::string& slot,
                                        const std::shared_ptr<EventRewardConditionAsset>& reward) {
    auto* image = _view->inProgress<UIImage>(slot);
    const auto item =
        _items && reward && reward->rewardItem() ? _items->getItemAsset(*reward->rewardItem()) : nullptr;
    if (!image || !item) return;
    // The viget is tied to the slot's image through a shared pointer and is kept in _slots,
    // because destroy() has to call remove() on it.
    auto info = std::make_shared<ItemWithInfoViget>(item, image->sharedSelf());
    injector()->injectInto(info);
    info->register_();
    _slots.push_back(std::move(info));
}

// Does nothing until there is a view with a root clip and an event; showProgress() and showInfo()
// rely on this and use the event unchecked.
void WindowEventMediator::updateView() {
    if (!_view || !_view->rootClip() || !_view->event()) return;
    if (_view->tab() == WindowEventView::TAB_PROGRESS)
        showProgress();
    else
        showInfo();
}

void WindowEventMediator::showProgress() {
    // The checked state is more than a look: btn_info_onClick() reads it to learn which tab is up.
    if (auto* info = _view->part<UIButton>("btn_info")) info->setCheckedState(false);
    if (auto* tab = _view->tabInfo()) tab->setVisible(false);
    if (auto* tab = _view->tabProgress()) tab->setVisible(true);
    auto* slider = _view->inProgress<platform::display::DisplayObjectContainer>("progress_slider");
    const auto* bounds = slider ? dynamic_cast<const UIShape*>(slider->getChildByName("bounds")) : nullptr;
    // A full bar is as wide as "min_bounds" and "bounds" together, which is more than "bounds"
    // alone; the mask is given the size of "bounds".
    if (DisplayObject* bar = slider ? slider->getChildByName("bg") : nullptr; bar && bounds)
        bar->setMask(
            std::make_shared<platform::display::Quad>(bounds->rectangle().width, bounds->rectangle().height));
    updateBar();
    updateTime();
    const auto& asset = _view->event()->asset();
    // Both slots take the same path; a slot without a reward, a known item or an image is passed
    // over and keeps its picture.
    for (const auto& [slot, reward] : {std::pair{"half_slot", asset->halfRewardAsset()},
                                       std::pair{"full_slot", asset->fullRewardAsset()}}) {
        auto* image = _view->inProgress<UIImage>(slot);
        const auto item =
            _items && reward && reward->rewardItem() ? _items->getItemAsset(*reward->rewardItem()) : nullptr;
        if (image && item) image->setImageSrc(item->imgSource());
    }
}

void WindowEventMediator::showInfo() {
    if (auto* tab = _view->tabInfo()) tab->setVisible(true);
    if (auto* info = _view->part<UIButton>("btn_info")) info->setCheckedState(true);
    if (auto* tab = _view->tabProgress()) tab->setVisible(false);
    // updateView() has already checked that the event is there.
    const GameEvent& event = *_view->event();
    if (auto* title = _view->inInfo<UITextField>("event_title"))
        title->setText(localized(eventKey(event, "event_title")));
    if (auto* message = _view->inInfo<UITextField>("message")) {
        message->setAlign("center", "top");
        // The two parts of the message are separate texts, joined with an empty line between them.
        message->setText(localized(eventKey(event, "message_first")) + "\n\n" +
                         localized(eventKey(event, "message_second")));
    }
}

// After the end the take button replaces the time left.
void WindowEventMediator::updateTime() {
    auto* take = _view->inProgress<DisplayObject>("btn_take");
    auto* title = _view->inProgress<UITextField>("progress_title");
    // Zero still counts as running: at 0 the title shows the time and the button is hidden, and
    // from the first negative value on it is the other way round.
    const double remaining = _view->event()->remainingTime();
    if (take) take->setVisible(remaining < 0);
    if (title) title->setVisible(remaining >= 0);
    if (remaining < 0 || !title) return;
    const EventDateTimePropertyConverter converter;
    // The result is the localized title, a colon and the remaining time as the converter words it.
    title->setText(localized(TIME_KEY) + ": " + converter.convert(platform::core::Value(remaining)).toText());
}

void WindowEventMediator::updateBar() {
    auto* slider = _view->inProgress<platform::display::DisplayObjectContainer>("progress_slider");
    if (!slider) return;
    const auto* bounds = dynamic_cast<const UIShape*>(slider->getChildByName("bounds"));
    const auto* minBounds = dynamic_cast<const UIShape*>(slider->getChildByName("min_bounds"));
    DisplayObject* bar = slider->getChildByName("bg");
    // All three elements are needed: the two shapes give the measures and "bg" is the part that is
    // stretched.
    if (!bounds || !minBounds || !bar) return;
    const GameEvent& event = *_view->event();
    bar->setWidth(barWidth(minBounds->rectangle().width, bounds->rectangle().width, event.score(),
                           event.asset()->maxScore()));
}

// Runs whichever tab is up, so the hidden progress tab is kept current too. Any property but the
// timer redraws the bar, which costs little and can't miss a change of score.
void WindowEventMediator::onPropertyChanged(const std::string& property) {
    if (!_view->rootClip() || !_view->event()) return;
    if (property == GameEvent::TIMER)
        updateTime();
    else
        updateBar();
}

void WindowEventMediator::btn_take_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // The reward is taken before the window closes, because the view lets go of the event when it
    // is disposed.
    if (const auto& event = _view->event()) event->complete();
    closeWindow();
}

void WindowEventMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void WindowEventMediator::btn_info_onClick(UIButton* button) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // A checked button means the info tab is up, so the click leads back to progress; unchecked,
    // or with no button given, it leads to info.
    const bool infoShown = button && button->checkedState();
    _view->setTab(infoShown ? WindowEventView::TAB_PROGRESS : WindowEventView::TAB_INFO);
    updateView();
}

void WindowEventMediator::destroy() {
    // Each viget registered in addRewardSlot() is removed before its pointer is dropped, and the
    // base class is torn down last, after everything that was built on it.
    for (const auto& slot : _slots) slot->remove();
    _slots.clear();
    _eventChanged.reset();
    _character.reset();
    _characterItem.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
