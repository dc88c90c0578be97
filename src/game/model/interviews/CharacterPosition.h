#pragma once

#include <memory>

#include "game/utils/Enum.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class UICharacterPanel;

// The side a figure stands on: RIGHT is order 0, LEFT order 1. Each operation goes to
// the character panel of its side.
class CharacterPosition final : public EnumOf<CharacterPosition> {
public:
    using ViewPtr = std::shared_ptr<platform::display::DisplayObject>;

    static const CharacterPosition RIGHT;
    static const CharacterPosition LEFT;

    // Fails with a message for an order that is neither 0 nor 1.
    static const CharacterPosition& byOrder(int order);

    void addCharacter(const ViewPtr& view, UICharacterPanel& leftPanel, UICharacterPanel& rightPanel,
                      bool animation) const;
    void removeCharacter(const ViewPtr& view, UICharacterPanel& leftPanel, UICharacterPanel& rightPanel,
                         bool animation) const;
    void applyMove(const ViewPtr& view, UICharacterPanel& leftPanel, UICharacterPanel& rightPanel,
                   bool animation) const;
    void setIsActive(UICharacterPanel& leftPanel, UICharacterPanel& rightPanel, bool active,
                     bool animation) const;

private:
    using EnumOf::EnumOf;
    UICharacterPanel& of(UICharacterPanel& leftPanel, UICharacterPanel& rightPanel) const;
};

inline const CharacterPosition CharacterPosition::RIGHT{"right", 0};
inline const CharacterPosition CharacterPosition::LEFT{"left", 1};

}  // namespace game
