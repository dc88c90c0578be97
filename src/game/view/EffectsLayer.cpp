/*
 * Holds step views and dialogs, and acts on presses that reach it. Opening a dialog makes the
 * layer touchable, and the dialog's callback or clearAll ends that. One press is announced once
 * for each step view, while the dialog windows are collected and removed afterwards.
 */
#include "game/view/EffectsLayer.h"

#include <vector>

#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

EffectsLayer::EffectsLayer() {
    setTouchable(false);
    setTouchGroup(false);
    addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& event) { onTouch(event); });
}

void EffectsLayer::inject(platform::mvc::Injector& in) {
    in.fill(_ntfSendGlobalTutorPoint);
}

void EffectsLayer::clearAll() {
    removeChildren(0, -1, false);
    // An emptied layer should not go on taking touches.
    setTouchable(false);
    setTouchGroup(false);
}

void EffectsLayer::openDialog(std::vector<DialogLine> lines, std::string conditionId,
                              std::function<void()> onGone) {
    // Without lines no dialog opens, and onGone is not called.
    if (lines.empty()) return;
    // Weak, because the layer owns the dialog and the dialog owns the callback; a strong pointer
    // would close a cycle.
    const std::weak_ptr<DisplayObject> self = shared_from_this();
    auto dialog = std::make_shared<InterviewWindowView>(
        std::move(lines),
        [self, onGone = std::move(onGone)] {
            if (const auto layer = std::dynamic_pointer_cast<EffectsLayer>(self.lock())) {
                layer->setTouchable(false);
                layer->setTouchGroup(false);
            }
            // Runs even when the layer itself no longer exists.
            if (onGone) onGone();
        },
        std::move(conditionId));
    addChild(dialog);
    setTouchable(true);
    setTouchGroup(true);
}

void EffectsLayer::onTouch(TouchEvent& event) {
    if (numChildren() == 0) return;
    const platform::display::Touch* touch = event.getTouch(this, TouchPhase::Began);
    if (!touch) return;
    const platform::display::Point point = touch->getLocation(nullptr);
    // The receivers keep the event; the one on the stack lasts only this dispatch.
    const auto shared = std::make_shared<TouchEvent>(event);
    std::vector<std::shared_ptr<DisplayObject>> dialogs;
    // A copy: a receiver may change the layer's children.
    std::vector<std::shared_ptr<DisplayObject>> children;
    // Topmost first: children 0, 1, 2 are copied as 2, 1, 0.
    for (int i = numChildren() - 1; i >= 0; --i) children.push_back(getChildAt(i));
    for (const auto& child : children) {
        if (dynamic_cast<StepView*>(child.get())) {
            if (_ntfSendGlobalTutorPoint) _ntfSendGlobalTutorPoint->dispatch(shared, point);
        } else if (dynamic_cast<DialogWindow*>(child.get())) {
            dialogs.push_back(child);
        }
    }
    // Waits until the receivers have run; the parent check skips a dialog that one of them already
    // took off.
    for (const auto& dialog : dialogs)
        if (dialog->parent() == this) removeChild(dialog, true);
}

}  // namespace game
