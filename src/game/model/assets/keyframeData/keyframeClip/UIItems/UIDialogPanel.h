#pragma once

#include <memory>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"

namespace game::keyframeData {

class UITextField;

// A panel of the older UI-item layer that shows a line of dialogue: the text fields
// "message_text" and "name_text" from its clip's items and the name plate, its child
// "name-panel". A clip without one of the three fails.
class UIDialogPanel : public UIPanel {
public:
    UIDialogPanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip, KeyframeClip& owner,
                  std::shared_ptr<KeyframeElement> element);

    const KeyframeClipItemType& uiType() const override;
    const std::shared_ptr<UITextField>& messageText() const { return _messageText; }
    const std::shared_ptr<UITextField>& nameText() const { return _nameText; }
    const std::shared_ptr<platform::display::DisplayObject>& namePanel() const { return _namePanel; }

    // The panel's destroy, then disposes the name plate and the two fields.
    void destroy() override;

private:
    std::shared_ptr<UITextField> _messageText;
    std::shared_ptr<UITextField> _nameText;
    std::shared_ptr<platform::display::DisplayObject> _namePanel;
};

}  // namespace game::keyframeData
