#pragma once

#include <map>
#include <memory>

#include "game/asset/uiElements/UIPanel.h"

namespace game {

class Assets;
class CharacterAsset;
class CharacterPosition;
class CharacterView;
class NtfCharacterReady;
class ScreenSize;
class UICharacterPanel;

// The stage of an interview's figures ("ui_type" "characters_panel"): the character
// panels "panel_left_character" and "panel_right_character", each sliding its figures
// in from and out to its own side. It keeps each character's figure and current side.
class UICharactersPanel : public UIPanel {
public:
    static constexpr double ANIMATION_DURATION = 0.3;

    void inject(platform::mvc::Injector& in) override;
    // Fails with a message when a character panel is missing.
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    void addCharacter(const std::shared_ptr<CharacterAsset>& character, int order);
    void removeCharacter(const std::shared_ptr<CharacterAsset>& character, int order);
    // Records the new side; no figure moves.
    void moveCharacter(const std::shared_ptr<CharacterAsset>& character, int fromOrder, int toOrder);
    // The speaker's side active, every other recorded character's inactive; the
    // speaker's side, or none for no character.
    const CharacterPosition* bringupCharacter(const std::shared_ptr<CharacterAsset>& character);

    UICharacterPanel& leftCharacterPanel() const { return *_left; }
    UICharacterPanel& rightCharacterPanel() const { return *_right; }
    std::shared_ptr<CharacterView> viewOf(const std::shared_ptr<CharacterAsset>& character) const;

    void dispose() override;

private:
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfCharacterReady> _ntfCharacterReady;
    UICharacterPanel* _left = nullptr;
    UICharacterPanel* _right = nullptr;
    std::map<std::shared_ptr<CharacterAsset>, std::shared_ptr<CharacterView>> _views;
    std::map<std::shared_ptr<CharacterAsset>, const CharacterPosition*> _positions;
};

}  // namespace game
