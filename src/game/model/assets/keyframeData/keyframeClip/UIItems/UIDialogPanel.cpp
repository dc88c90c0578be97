/*
 * Extends the panel with the three parts of a dialogue line, looked up once in the constructor and
 * held until destroy. The two text fields come from the owner's items, the name plate from the
 * clip's children, so the owner must already have made those items when the panel is built.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIDialogPanel.h"

#include <string>

#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game::keyframeData {

namespace {

// An item that exists under the name but is not a text field fails the same way as a missing one,
// since the cast gives null for both.
std::shared_ptr<UITextField> fieldOf(const KeyframeClip& owner, const std::string& field,
                                     const std::string& panel) {
    auto found = std::dynamic_pointer_cast<UITextField>(owner.getUIItem(field));
    if (!found)
        throw platform::core::Error("UIDialogPanel " + panel + ": no text field \"" + field +
                                    "\" in its clip");
    return found;
}

}  // namespace

UIDialogPanel::UIDialogPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
                             KeyframeClip& owner, std::shared_ptr<KeyframeElement> element)
    : UIPanel(std::move(clip), owner, std::move(element)) {
    _messageText = fieldOf(owner, "message_text", name());
    _nameText = fieldOf(owner, "name_text", name());
    // The accessor is needed here: the parameter of the same name was moved into the base class.
    if (auto* plate = this->clip()->getChildByName("name-panel")) _namePanel = plate->sharedSelf();
    if (!_namePanel)
        throw platform::core::Error("UIDialogPanel " + name() + ": no child \"name-panel\" in its clip");
}

const KeyframeClipItemType& UIDialogPanel::uiType() const {
    return KeyframeClipItemType::DIALOG_PANEL;
}

void UIDialogPanel::destroy() {
    UIPanel::destroy();
    if (_namePanel) _namePanel->dispose();
    if (_messageText) _messageText->dispose();
    if (_nameText) _nameText->dispose();
    // Dropping the references makes the null checks above skip these parts on a repeated call.
    _namePanel.reset();
    _messageText.reset();
    _nameText.reset();
}

}  // namespace game::keyframeData
