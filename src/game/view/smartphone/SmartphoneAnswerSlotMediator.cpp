/*
 * Runs one answer button of a phone chat: it fills in the text, fits the backgrounds to a marker
 * shape and tells taps from drags. A tap dispatches the slot's answer on a shared signal that this
 * mediator also listens to, so the selected look changes through that signal and not in the touch
 * handler. Both subscriptions capture this and are dropped in destroy().
 */
#include "game/view/smartphone/SmartphoneAnswerSlotMediator.h"

#include <cmath>

#include "game/asset/common/phoneDialogs/AnswerAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"
#include "game/view/smartphone/SmartphoneTexts.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::TouchPhase;

SmartphoneAnswerSlotMediator::SmartphoneAnswerSlotMediator() = default;
SmartphoneAnswerSlotMediator::~SmartphoneAnswerSlotMediator() = default;

void SmartphoneAnswerSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_slot, _ntfSendAnswer, _audio);
}

void SmartphoneAnswerSlotMediator::initialize() {
    // Connected before the base class sets up, so an answer sent during that setup is already
    // heard.
    _answers =
        _ntfSendAnswer->add([this](const std::shared_ptr<AnswerAsset>& answer) { onAnswerSent(answer); });
    UIControlMediator::initialize();
}

void SmartphoneAnswerSlotMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    if (auto* text = dynamic_cast<UITextField*>(clip->getChildByName("answer_txt"))) {
        text->setAlign(platform::display::HorizontalAlign::Center, platform::display::VerticalAlign::Center);
        const std::string name = _slot->asset() ? _slot->asset()->id().value_or("") : "";
        text->setText(SmartphoneTexts::text(_slot->contactID(), name));
    }
    // Hooked up before the marker is looked for, so a clip without panel_bounds still takes taps
    // and merely keeps its own background sizes.
    _touches = _slot->addScopedEventListener<platform::display::TouchEvent>(
        platform::display::TouchEvent::TOUCH,
        [this](platform::display::TouchEvent& event) { onTouch(event); });
    const auto* bounds = dynamic_cast<const UIShape*>(clip->getChildByName("panel_bounds"));
    if (!bounds) return;
    const platform::display::Rect& marker = bounds->rectangle();
    for (const char* name : {"bg_", "bg_selected"})
        if (DisplayObject* bg = clip->getChildByName(name)) {
            bg->setX(marker.x);
            bg->setY(marker.y);
            // The backgrounds overhang the marker: one of 200 by 50 gives them 210 by 58, while
            // the slot below is set to the marker's 200.
            bg->setWidth(marker.width + 10);
            bg->setHeight(marker.height + 8);
        }
    applySelected();
    _slot->setWidth(marker.width);
}

void SmartphoneAnswerSlotMediator::onTouch(platform::display::TouchEvent& event) {
    const auto touches = event.getTouches(_slot.get());
    if (touches.empty()) return;
    const platform::display::Touch& touch = *touches.front();
    switch (touch.phase()) {
        case TouchPhase::Began:
            _moves = 0;
            _beganX = touch.globalX();
            _beganY = touch.globalY();
            break;
        case TouchPhase::Moved:
            ++_moves;
            break;
        case TouchPhase::Ended: {
            // Both limits are needed: a finger that wanders and returns to its start has a
            // distance near zero but many moves, while a quick swipe may report few moves but ends
            // far away.
            const bool tap = _moves < MAX_MOVES &&
                             std::hypot(touch.globalX() - _beganX, touch.globalY() - _beganY) < MAX_DISTANCE;
            _moves = 0;
            if (tap && _slot->asset()) {
                // The chat empties the answer row on this answer: this button may leave
                // the stage, and its mediator end, inside the dispatch.
                const auto keep = shared_from_this();
                _audio->startPlayEffect(SEND_SOUND);
                _ntfSendAnswer->dispatch(_slot->asset());
            }
            break;
        }
        default:
            break;
    }
}

void SmartphoneAnswerSlotMediator::onAnswerSent(const std::shared_ptr<AnswerAsset>& answer) {
    // The signal reaches the other connected slots too, so picking one answer deselects the rest.
    // Assets are compared by pointer, and a null answer clears the selection even on a slot
    // without an asset.
    _selected = answer && answer == _slot->asset();
    applySelected();
}

void SmartphoneAnswerSlotMediator::applySelected() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    // Only bg_ is switched; bg_selected keeps whatever visibility it has.
    if (DisplayObject* normal = clip->getChildByName("bg_")) normal->setVisible(!_selected);
    if (auto* text = dynamic_cast<UITextField*>(clip->getChildByName("answer_txt")))
        text->setColor(_selected ? SELECTED_TEXT_COLOR : TEXT_COLOR);
}

void SmartphoneAnswerSlotMediator::destroy() {
    // Released before the base teardown, so neither callback can reach a half-destroyed mediator.
    _answers = {};
    _touches = {};
    UIControlMediator::destroy();
}

}  // namespace game
