#pragma once

#include "game/utils/Enum.h"

namespace game {

class CharacterAsset;
class UINamePanel;

// The side of a name plate: RIGHT is order 0, LEFT order 1. Each operation goes to the
// plate of its side.
class NamePosition final : public EnumOf<NamePosition> {
public:
    static const NamePosition RIGHT;
    static const NamePosition LEFT;

    // Fails with a message for an order that is neither 0 nor 1.
    static const NamePosition& byOrder(int order);

    void addCharacter(const CharacterAsset& character, UINamePanel& leftNamePanel,
                      UINamePanel& rightNamePanel, bool animation) const;
    void removeCharacter(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel, bool animation) const;
    void applyMove(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel, bool animation) const;
    // This side's plate active, the other's inactive.
    void setIsActive(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel, bool animation) const;

private:
    using EnumOf::EnumOf;
    UINamePanel& of(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel) const;
};

inline const NamePosition NamePosition::RIGHT{"right", 0};
inline const NamePosition NamePosition::LEFT{"left", 1};

}  // namespace game
