/*
 * Turns each placement mode into calls on the scene, comparing the constants by address; ALONE
 * clears the others and then falls through to the push.
 */
#include "game/model/interviews/DisplayParam.h"

#include "game/model/interviews/InterviewScene.h"

namespace game {

void DisplayParam::apply(const std::optional<std::string>& character, InterviewScene& scene) const {
    if (this == &FIXED) return;
    if (this == &SHIFT) {
        scene.shiftCharacter(character);
        return;
    }
    if (this == &ALONE) scene.removeAllExcept(character);
    scene.pushCharacter(character);
}

}  // namespace game
