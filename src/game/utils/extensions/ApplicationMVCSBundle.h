#pragma once

#include "platform/mvc/Context.h"
#include "platform/mvc/IExtension.h"

namespace game {

// Sets the game's context up: every message of the context logged, strict mode
// (framework warnings are errors, mapping a mapped type is an error), and, last, the
// actor extension. The command map, the mediator map and the stage synchronisation are
// part of every context; the context view given to it is watched for views.
class ApplicationMVCSBundle final : public platform::mvc::IExtension {
public:
    void extend(platform::mvc::Context& context) override;
};

}  // namespace game
