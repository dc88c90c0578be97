/*
 * Fills one anomaly slot from its view's record and turns a tap on it into a choice or an
 * explanation. Availability is not stored: completed() asks for it to set the look and onTouch()
 * asks again, so a tap follows the room's mode at that moment. A choice reaches the window's
 * mediator through the window's propertyChange signal, not by a direct call.
 */
#include "game/view/windows/anomaly/AnomalySlotMediator.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/anomaly/AnomalySlotView.h"
#include "game/view/windows/anomaly/AnomalyWindowView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

void AnomalySlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _windows);
}

bool AnomalySlotMediator::available() const {
    return _view->roomProfile()->checkAvailableMode(*_view->asset());
}

void AnomalySlotMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    const AnomalyAsset& anomaly = *_view->asset();
    const std::string name = anomaly.id().value_or("");
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("anomaly_image")))
        image->setImageSrc(anomaly.imageUrl());
    if (auto* text = dynamic_cast<UITextField*>(clip->getChildByName("name_txt")))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(text->sharedSelf()), "anomaly/" + name + "/text");
    // An anomaly without a summon item shows no item and a count of none.
    const std::string item = anomaly.itemForAdd().empty() ? "" : anomaly.itemForAdd().front();
    // An item without a catalogue record is treated like no item: no picture and a count of 0,
    // whatever the player owns.
    const auto record = item.empty() ? nullptr : _items->getItemAsset(item);
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_image")))
        image->setImageSrc(record ? record->imgSource() : "");
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_txt")))
        count->setText(std::to_string(record ? _items->getItemCount(item) : 0));
    if (!available()) {
        // Under this matrix a white pixel becomes 0.79, 0.79, 0.99 at 80 percent opacity. The
        // filter is kept in _grey so that destroy() knows one was set.
        _grey = std::make_shared<platform::display::ColorMatrixFilter>(GREY_MATRIX);
        clip->setFilter(_grey);
    }
    _touch =
        _view->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& e) { onTouch(e); });
}

void AnomalySlotMediator::onTouch(TouchEvent& event) {
    // One finger's first tap; a second finger or a double tap is no choice.
    const auto began = event.getTouches(_view.get(), TouchPhase::Began);
    if (began.size() != 1 || began.front()->tapCount() != 1) return;
    if (!available()) {
        _windows->addWindow(std::make_shared<InfoWindowView>(_view->asset(), InfoWindowView::ANOMALY_LOCKED));
        return;
    }
    // The slot holds no pointer to its window and takes the one on top; if that is another kind of
    // window, the tap does nothing.
    const auto window = std::dynamic_pointer_cast<AnomalyWindowView>(_windows->topWindow());
    if (!window) return;
    // The choice is stored before the signal, because the summon panel is filled from
    // selectedAnomaly().
    window->setSelectedAnomaly(_view->asset());
    window->propertyChange().dispatch(AnomalyWindowView::SUMMON);
}

void AnomalySlotMediator::destroy() {
    _touch = {};
    // Only a filter that completed() set is taken off the clip.
    if (const std::shared_ptr<UIClip>& clip = controlClip(); clip && _grey) clip->setFilter(nullptr);
    _grey.reset();
    UIControlMediator::destroy();
}

}  // namespace game
