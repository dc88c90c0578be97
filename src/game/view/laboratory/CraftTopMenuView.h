#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"

namespace game {

class UITextField;

// The laboratory's top bar ("top_panel", the pack's shared clip, loaded in the
// background): the character's name in "title_txt", both currencies, the bank's plus
// buttons and the close button.
class CraftTopMenuView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "top_panel";

    explicit CraftTopMenuView(std::string characterName);
    ~CraftTopMenuView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    const std::string& characterName() const { return _characterName; }
    // The rectangle of "panel_bounds"; empty before the clip.
    const platform::display::Rect& bounds() const { return _bounds; }
    UITextField* title() const { return _title; }
    // The field of the container "hard", which shows the hard currency.
    UITextField* hardValue() const { return _hard; }
    // The field of the container "soft", which shows the soft currency.
    UITextField* softValue() const { return _soft; }

private:
    std::string _characterName;
    platform::display::Rect _bounds;
    UITextField* _title = nullptr;
    UITextField* _hard = nullptr;
    UITextField* _soft = nullptr;
};

// The laboratory's character ("character_panel", a clip of its own): the character's
// clip from its own pack, sized to the panel's bounds.
class CraftCharacterPanelView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_craft.zip";
    static constexpr const char* ITEM = "character_panel";

    explicit CraftCharacterPanelView(std::string characterName);
    ~CraftCharacterPanelView() override;

    void setControlClip(std::shared_ptr<UIClip> clip) override;
    void dispose() override;

    const std::string& characterName() const { return _characterName; }
    const platform::display::Rect& bounds() const { return _bounds; }
    // Shows the character's clip in the panel's bounds.
    void setCharacter(std::shared_ptr<UIClip> clip);
    const std::shared_ptr<UIClip>& character() const { return _character; }

private:
    std::string _characterName;
    platform::display::Rect _bounds;
    std::shared_ptr<UIClip> _character;
};

}  // namespace game
