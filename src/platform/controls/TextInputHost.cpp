/*
 * Hands the edited area and the on and off switches to SDL's text entry, rounding to the whole
 * numbers an SDL_Rect holds.
 */
#include "platform/controls/TextInputHost.h"

#include <SDL.h>

#include <cmath>

namespace platform::controls {

void SdlTextInputHost::startTextInput(const display::Rect& stageArea) {
    SDL_Rect area{static_cast<int>(std::lround(stageArea.x)), static_cast<int>(std::lround(stageArea.y)),
                  static_cast<int>(std::lround(stageArea.width)),
                  static_cast<int>(std::lround(stageArea.height))};
    // Set before entry starts, so it starts with the right area.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlTextInputHost::stopTextInput() {
    SDL_StopTextInput();
}

}  // namespace platform::controls
