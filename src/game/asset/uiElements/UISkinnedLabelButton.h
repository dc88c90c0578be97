#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UISkinnedButton.h"

namespace game {

class UITextField;

// What the green and the trap buttons share: a caption "_label", currency icons "_hard"
// and "_soft" and an animation slot "_anim" among the placeholder's children (each
// optional: without it, its operations do nothing), and a required "bounds" rectangle
// over which the state clips are stretched. The skin goes beneath those children. While
// disabled the button shows its "disable" state whatever it is asked to show; a state
// recorded before the skin arrived is the one shown when it does.
class UISkinnedLabelButton : public UISkinnedButton {
public:
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    // "" without the field.
    std::string label() const;
    void setLabel(const std::string& value);
    // The caption's font; fails without the field.
    std::string fontName() const;

    // Shows "_hard" exactly for "hard" and "_soft" exactly for "soft".
    void setCurrencyIcon(const std::optional<std::string>& value = std::nullopt);
    void addAnimation(const std::shared_ptr<platform::display::DisplayObject>& animation);
    // Removes and disposes what the slot holds.
    void clearAnimation();

    void destroy() override;

protected:
    void setState(int state) override;
    void placeSkin(const std::shared_ptr<UIClip>& skin) override;

    // The placeholder's text field of that name, untouchable, or none.
    std::shared_ptr<UITextField> textChild(const char* name);
    const std::shared_ptr<UITextField>& labelField() const { return _labelField; }

private:
    platform::display::DisplayObjectContainer* animSlot() const;

    std::shared_ptr<UITextField> _labelField;
};

}  // namespace game
