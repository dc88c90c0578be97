/*
 * Shows an interview's spoken text, one sentence at a time, between two name plates that slide in
 * from the sides. init finds the text field and the plates, and gives each plate its show and hide
 * slides; the other methods use those pointers unchecked, so it must have succeeded first. Adding,
 * removing and highlighting a character is left to the NamePosition for the given order, which
 * receives both plates. readSentences writes to whichever field changeMsgText selected last.
 */
#include "game/asset/uiElements/UIDialogPanel.h"

#include "game/asset/uiElements/UINamePanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/interviews/ISentenceQueue.h"
#include "game/model/interviews/NamePosition.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

using platform::display::HorizontalAlign;
using platform::display::Tween;
using platform::display::VerticalAlign;

namespace {

// Null is accepted because init treats the single-speaker field as optional.
void prepare(UITextField* field) {
    if (!field) return;
    field->setAlign(HorizontalAlign::Left, VerticalAlign::Top);
    field->setText("");
}

// Slides the plate's x to `x` and its alpha to `alpha` over the panels' slide time.
void slide(UINamePanel& plate, float x, float alpha) {
    auto tween = std::make_shared<Tween>(plate.sharedSelf(), UIDialogPanel::ANIMATION_DURATION);
    tween->animate("x", x);
    tween->animate("alpha", alpha);
    TweenAnimationUtils::juggler().add(tween);
}

}  // namespace

void UIDialogPanel::declareUIPostConstruct(UIPostConstructTable& table) const {
    UIPanel::declareUIPostConstruct(table);
    table.postConstruct("init", &UIDialogPanel::init);
}

void UIDialogPanel::init(const std::shared_ptr<UILibraryElementAsset>& element) {
    UIPanel::init(element);
    auto* single = dynamic_cast<UITextField*>(getChildByName("message_text" + SINGLE));
    _messageText = dynamic_cast<UITextField*>(getChildByName("message_text"));
    _left = dynamic_cast<UINamePanel*>(getChildByName("panel_name_left"));
    _right = dynamic_cast<UINamePanel*>(getChildByName("panel_name_right"));
    if (!_messageText || !_left || !_right)
        throw platform::core::Error("Dialog panel <" + name() +
                                    "> needs message_text, panel_name_left and panel_name_right");
    prepare(single);
    prepare(_messageText);
    _baseWidth = width();

    // Copied into the show lambdas, so the plates' resting places keep following the width
    // measured here even if the panel's width changes later.
    const float wide = _baseWidth;
    _left->setVisible(false);
    _left->setHAlign(HorizontalAlign::Right);
    _left->setBaseParentWidth(wide);
    _left->setShowAnimation([wide](UINamePanel& plate) {
        plate.setX(-plate.width());
        plate.setAlpha(0);
        plate.setVisible(true);
        // The plate's right edge ends at two thirds of the panel: with a width of 900 and a plate
        // of 200, x runs from -200 to 400. The right plate's left edge ends at one third, here
        // 300, so the two resting areas overlap in the middle.
        slide(plate, 2 * wide / 3 - plate.width(), 1);
    });
    _left->setHideAnimation([](UINamePanel& plate) {
        plate.setAlpha(1);
        plate.setVisible(true);
        slide(plate, -plate.width(), 0);
    });
    _right->setVisible(false);
    _right->setHAlign(HorizontalAlign::Left);
    _right->setBaseParentWidth(wide);
    _right->setShowAnimation([wide](UINamePanel& plate) {
        // Off the screen to the right; off the panel when it is not on a stage.
        auto* stage = plate.rootStage();
        plate.setX(stage ? static_cast<float>(stage->stageWidth()) : wide);
        plate.setAlpha(0);
        plate.setVisible(true);
        slide(plate, wide / 3, 1);
    });
    // Unlike the show slide, this reads the panel's width when it runs, which is why it captures
    // this.
    _right->setHideAnimation([this](UINamePanel& plate) {
        plate.setAlpha(1);
        plate.setVisible(true);
        slide(plate, width(), 0);
    });
}

// The lookup fails before _messageText is touched, so the former field stays in use after an
// error. The new field starts blank until the next readSentences. The local name hides the method,
// hence this->name() in the message.
void UIDialogPanel::changeMsgText(bool single) {
    const std::string name = single ? "message_text" + SINGLE : "message_text";
    auto* field = dynamic_cast<UITextField*>(getChildByName(name));
    if (!field) throw platform::core::Error("Dialog panel <" + this->name() + "> has no " + name);
    _messageText = field;
    prepare(_messageText);
}

// Takes one sentence per call and replaces the text with it. An empty queue leaves the last
// sentence on show and returns false.
bool UIDialogPanel::readSentences(ISentenceQueue& scene) {
    if (!scene.hasSentences()) return false;
    _messageText->setText(scene.popSentence());
    return true;
}

void UIDialogPanel::addCharacter(const CharacterAsset& character, int order) {
    NamePosition::byOrder(order).addCharacter(character, *_left, *_right, true);
}

void UIDialogPanel::removeCharacter(const CharacterAsset&, int order) {
    NamePosition::byOrder(order).removeCharacter(*_left, *_right, true);
}

void UIDialogPanel::setIsActive(const NamePosition& position) {
    position.setIsActive(*_left, *_right, true);
}

void UIDialogPanel::destroy() {
    // This shared reference keeps the field alive through the base destroy, so it can still be
    // disposed afterwards. The raw pointers are cleared beforehand, as they do not own what they
    // point to.
    const auto message = _messageText ? _messageText->sharedSelf() : nullptr;
    _messageText = nullptr;
    _left = _right = nullptr;
    UIPanel::destroy();
    if (message) message->dispose();
}

}  // namespace game
