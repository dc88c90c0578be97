/*
 * Carries the view's plain data into the loaded clip and passes button presses back the other way.
 * completed() fills the clip and picks one of three layouts; the gift layout goes on through
 * fillGiftPanel() to powerUpStatistics(). A press goes from its handler to the view, which closes
 * the window and runs the callbacks, and for a gift the view signals back into takeItem(). Item
 * records and the items controller are looked up at the moment of use and may be null, so their
 * users test for that.
 */
#include "game/view/windows/ConfirmWindowMediator.h"

#include <algorithm>
#include <array>

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The power-ups whose gifts are counted.
constexpr std::array<const char*, 4> POWER_UPS = {"laser", "bomb", "flashLight", "overTime"};

template <class T>
T* child(const std::shared_ptr<UIClip>& clip, const char* name) {
    // A missing clip, an unknown name and a child of another type all give nullptr, so callers
    // need a single test and a pack without some element is simply filled without it.
    return clip ? dynamic_cast<T*>(clip->getChildByName(name)) : nullptr;
}

void show(const std::shared_ptr<UIClip>& clip, const char* name, bool visible) {
    if (DisplayObject* object = child<DisplayObject>(clip, name)) object->setVisible(visible);
}

}  // namespace

void ConfirmWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

std::shared_ptr<CommonAssets> ConfirmWindowMediator::commonAssets() const {
    if (!injector()->hasMapping<CommonAssets>()) return nullptr;
    const auto assets = injector()->getInstance<CommonAssets>();
    // Records that are mapped but not ready count as absent, so callers see either usable records
    // or null.
    return assets->ready() ? assets : nullptr;
}

std::shared_ptr<ItemsController> ConfirmWindowMediator::itemsController() const {
    return injector()->hasMapping<ItemsController>() ? injector()->getInstance<ItemsController>() : nullptr;
}

void ConfirmWindowMediator::initialize() {
    // The handler captures this, so its connection is kept in _takeItem and dropped in destroy();
    // otherwise a later OK could call into a mediator that is gone.
    _takeItem = _view->takeItem().add([this](const std::string& item) { takeItem(item); });
    BaseWindowMediator::initialize();
}

void ConfirmWindowMediator::destroy() {
    _takeItem.reset();
    BaseWindowMediator::destroy();
}

void ConfirmWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_confirm_onClick", &ConfirmWindowMediator::btn_confirm_onClick);
    table.binding("btn_cancel_onClick", &ConfirmWindowMediator::btn_cancel_onClick);
    table.binding("btn_close_onClick", &ConfirmWindowMediator::btn_close_onClick);
    table.binding("btn_ok_onClick", &ConfirmWindowMediator::btn_ok_onClick);
}

// Everything is filled and hidden before showWindow(), so the window does not appear with the
// wrong buttons or empty texts set by the pack.
void ConfirmWindowMediator::completed() {
    BaseWindowMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    // In gift mode this title is only provisional: fillGiftPanel() hands the same field to the
    // localisation under the item's name key.
    if (auto* title = child<UITextField>(clip, "title_txt")) title->setText(_view->titleText());
    if (auto* description = child<UITextField>(clip, "description_txt"))
        description->setText(_view->messageText());
    for (const char* name : {"btn_confirm", "btn_ok"})
        if (auto* button = child<UIButton>(clip, name)) button->setCurrencyIcon(_view->currency());
    if (_view->giftMode()) {
        show(clip, "item_panel", true);
        for (const char* name : {"btn_cancel", "btn_close", "btn_confirm"}) show(clip, name, false);
        show(clip, "btn_ok", true);
        fillGiftPanel();
    } else if (_view->onlyInfo()) {
        for (const char* name : {"btn_close", "btn_cancel", "btn_confirm", "item_panel"})
            show(clip, name, false);
        show(clip, "btn_ok", true);
    } else {
        // A question hides only what belongs to the other modes; confirm, cancel and close stay as
        // the pack has them.
        show(clip, "btn_ok", false);
        show(clip, "item_panel", false);
    }
    showWindow();
}

// The texts come from keys built on the item id: "bomb" gives "items/bomb/name" for the title and
// "items/bomb/description" for the panel. The texts do not depend on the item records, the picture
// does.
void ConfirmWindowMediator::fillGiftPanel() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    const std::string& item = _view->item();
    if (auto* title = child<UITextField>(clip, "title_txt"))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(title->sharedSelf()), "items/" + item + "/name");
    auto* panel = child<DisplayObjectContainer>(clip, "item_panel");
    if (auto* text = panel ? dynamic_cast<UITextField*>(panel->getChildByName("item_txt")) : nullptr)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(text->sharedSelf()), "items/" + item + "/description");
    const auto records = commonAssets();
    const auto asset = records ? records->getItemAsset(item) : nullptr;
    auto* image = panel ? dynamic_cast<UIImage*>(panel->getChildByName("item_image")) : nullptr;
    auto* glow = panel ? dynamic_cast<DisplayObjectContainer*>(panel->getChildByName("glow")) : nullptr;
    // Without a record or with an empty image source the picture is hidden and its source emptied,
    // and the glow is left out too, as it would surround nothing.
    const bool pictured = asset && !asset->imgSource().empty();
    if (image) {
        image->setVisible(pictured);
        image->setImageSrc(pictured ? asset->imgSource() : std::string());
    }
    if (pictured && glow)
        glow->addChild(AnimatedWindowView::stretched(GLOW_SOURCE, glow->width(), glow->height()));
    powerUpStatistics();
}

// Runs when the panel is filled, so the count reflects gifts shown, before OK is pressed. A chest
// with a drop list is counted by its contents, anything else as one piece of itself. A chest
// listing 3 "laser" and 50 "coins" sends one statistic, "laser" with count 3; a plain "bomb" sends
// count 1.
void ConfirmWindowMediator::powerUpStatistics() {
    const std::string& item = _view->item();
    std::vector<std::pair<std::string, int>> entries;
    const auto records = commonAssets();
    const auto asset = records ? records->getItemAsset(item) : nullptr;
    if (const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(asset);
        chest && chest->dropAssetList()) {
        for (const auto& record : chest->dropAssetList()->list())
            if (const auto entry = std::dynamic_pointer_cast<AssetItemWithCount>(record))
                entries.emplace_back(entry->id().value_or(""), entry->count());
    } else {
        entries.emplace_back(item, 1);
    }
    for (const auto& [id, count] : entries) {
        // The id is a std::string, so this compares text and not the pointers in the array.
        if (std::find(POWER_UPS.begin(), POWER_UPS.end(), id) == POWER_UPS.end()) continue;
        Value args = Value::object();
        args.set("item_id", id);
        args.set("contex", "chest");
        args.set("count", count);
        const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::POWERUP_STATISTIC, args));
    }
}

void ConfirmWindowMediator::takeItem(const std::string& item) {
    const auto items = itemsController();
    // The controller is checked before the statistics case is made, so a gift that cannot be added
    // is logged but not reported as taken.
    if (!items) {
        platform::core::Log::error("window_confirm: no items controller, the gift " + item + " is not added");
        return;
    }
    Value args = Value::object();
    args.set("item_id", item);
    // The case must be a named local: it then lives to the end of the method and addItem() runs
    // within it, where an unnamed temporary would end before that call.
    const Statistics::Case taken(StatisticsEvent(StatisticsEventType::ITEM_TAKED, args));
    items->addItem(item, 1);
}

void ConfirmWindowMediator::btn_confirm_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressConfirm();
}

void ConfirmWindowMediator::btn_cancel_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressCancel();
}

// The cross counts as a refusal, so it runs the cancel callback too.
void ConfirmWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressCancel();
}

void ConfirmWindowMediator::btn_ok_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // For a gift this leads back here: the view dispatches its signal, takeItem() adds the item,
    // and only then does the item callback run.
    _view->pressOk();
}

}  // namespace game
