#pragma once

#include <functional>
#include <memory>

#include "game/asset/uiElements/UIPanel.h"
#include "platform/display/TextFormat.h"

namespace platform::display {
class ColorMatrixFilter;
}  // namespace platform::display

namespace game {

class CharacterAsset;
class UITextField;

// A speaker's name plate of a dialogue panel ("ui_type" "name_panel"): the text
// "txt_name". The active plate stands nearer the middle of the dialogue panel (the
// base width W given by it), raised by an eighth of its height; the inactive one is
// pushed outwards by W/3, darkened and at 80% opacity. Its size is that of its content.
class UINamePanel : public UIPanel {
public:
    using Animation = std::function<void(UINamePanel&)>;

    static constexpr double RISE_DURATION = 0.5;
    static constexpr float INACTIVE_ALPHA = 0.8f;

    UINamePanel();

    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    float width() override { return UIItemSprite::width(); }
    float height() override { return UIItemSprite::height(); }

    // Shows the character's localised name ("characters/<name>/name"); animated, it
    // slides in and becomes active.
    void addCharacter(const CharacterAsset& character, bool animation);
    // Animated, it slides out; otherwise nothing changes.
    void removeCharacter(bool animation);
    void setIsActive(bool active, bool animation = true);
    void setHAlign(platform::display::HorizontalAlign alignment);
    void setShowAnimation(Animation animation) { _show = std::move(animation); }
    void setHideAnimation(Animation animation) { _hide = std::move(animation); }
    void showMove() {}

    float baseParentWidth() const { return _baseParentWidth; }
    void setBaseParentWidth(float value) { _baseParentWidth = value; }
    float baseY() const { return _baseY; }
    UITextField* nameText() const { return _txtName; }
    const std::shared_ptr<platform::display::ColorMatrixFilter>& darkening() const { return _darkening; }

    void destroy() override;

private:
    UITextField* _txtName = nullptr;
    float _baseParentWidth = 0;
    float _baseY = 0;
    std::shared_ptr<platform::display::ColorMatrixFilter> _darkening;
    Animation _show, _hide;
};

}  // namespace game
