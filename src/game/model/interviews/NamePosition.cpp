/*
 * Sends each name plate operation to the left or the right panel, chosen by which NamePosition
 * constant it is called on. byOrder() turns an order number into one of the two constants, and the
 * operations find their panel through of().
 */
#include "game/model/interviews/NamePosition.h"

#include <string>

#include "game/asset/uiElements/UINamePanel.h"
#include "platform/core/Error.h"

namespace game {

const NamePosition& NamePosition::byOrder(int order) {
    if (order == RIGHT.order()) return RIGHT;
    if (order == LEFT.order()) return LEFT;
    throw platform::core::MessageError("No name position of order " + std::to_string(order));
}

UINamePanel& NamePosition::of(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel) const {
    // Compares identity, not order: only the LEFT constant itself selects the left panel.
    return this == &LEFT ? leftNamePanel : rightNamePanel;
}

void NamePosition::addCharacter(const CharacterAsset& character, UINamePanel& leftNamePanel,
                                UINamePanel& rightNamePanel, bool animation) const {
    of(leftNamePanel, rightNamePanel).addCharacter(character, animation);
}

void NamePosition::removeCharacter(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel,
                                   bool animation) const {
    of(leftNamePanel, rightNamePanel).removeCharacter(animation);
}

void NamePosition::applyMove(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel, bool) const {
    of(leftNamePanel, rightNamePanel).showMove();
}

void NamePosition::setIsActive(UINamePanel& leftNamePanel, UINamePanel& rightNamePanel,
                               bool animation) const {
    UINamePanel& own = of(leftNamePanel, rightNamePanel);
    // Both plates are written on each call, so the previous one is switched off. The panels must
    // be two objects; one passed twice would end inactive.
    own.setIsActive(true, animation);
    (&own == &leftNamePanel ? rightNamePanel : leftNamePanel).setIsActive(false, animation);
}

}  // namespace game
