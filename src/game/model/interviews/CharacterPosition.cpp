/*
 * Routes the placing, removal, move and activation of a figure to one of two panels. Callers pass
 * both panels each time, and the position picks the one for its side.
 */
#include "game/model/interviews/CharacterPosition.h"

#include <string>

#include "game/asset/uiElements/UICharacterPanel.h"
#include "platform/core/Error.h"

namespace game {

const CharacterPosition& CharacterPosition::byOrder(int order) {
    if (order == RIGHT.order()) return RIGHT;
    if (order == LEFT.order()) return LEFT;
    throw platform::core::MessageError("No character position of order " + std::to_string(order));
}

// The choice goes by address, so it relies on callers holding the LEFT constant itself, as byOrder
// returns it; a copy of LEFT would get the right panel.
UICharacterPanel& CharacterPosition::of(UICharacterPanel& leftPanel, UICharacterPanel& rightPanel) const {
    return this == &LEFT ? leftPanel : rightPanel;
}

void CharacterPosition::addCharacter(const ViewPtr& view, UICharacterPanel& leftPanel,
                                     UICharacterPanel& rightPanel, bool animation) const {
    of(leftPanel, rightPanel).addCharacter(view, animation);
}

// The view is not looked at: the call goes to the side's panel whichever figure is passed.
void CharacterPosition::removeCharacter(const ViewPtr&, UICharacterPanel& leftPanel,
                                        UICharacterPanel& rightPanel, bool animation) const {
    of(leftPanel, rightPanel).removeCharacter(animation);
}

void CharacterPosition::applyMove(const ViewPtr&, UICharacterPanel& leftPanel, UICharacterPanel& rightPanel,
                                  bool) const {
    of(leftPanel, rightPanel).showMove();
}

void CharacterPosition::setIsActive(UICharacterPanel& leftPanel, UICharacterPanel& rightPanel, bool active,
                                    bool animation) const {
    of(leftPanel, rightPanel).setIsActive(active, animation);
}

}  // namespace game
