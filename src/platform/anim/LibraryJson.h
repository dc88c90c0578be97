#pragma once

#include <functional>
#include <string_view>

#include "platform/anim/AnimationDefinition.h"

namespace platform::anim {

// Reads and checks the text of a pack's "library.json": every field's kind and range,
// every reference (textures against `hasTexture`, symbols against the file), unique
// names, keyframes in order without overlap, labels and sequences inside their
// timelines, and symbols that do not contain themselves. Any fault is a core::Error
// naming the place in the file.
AnimationDefinition readLibraryJson(std::string_view text,
                                    const std::function<bool(const std::string&)>& hasTexture);

}  // namespace platform::anim
