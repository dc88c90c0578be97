/*
 * Applies the log level and strict mode before installing the actor extension, so that its mapping
 * falls under the strict rules.
 */
#include "game/utils/extensions/ApplicationMVCSBundle.h"

#include "game/utils/extensions/actor/ActorExtension.h"
#include "platform/core/Log.h"

namespace game {

void ApplicationMVCSBundle::extend(platform::mvc::Context& context) {
    context.setLogLevel(platform::core::LogLevel::Debug);
    context.injector().setStrict(true);
    context.install<ActorExtension>();
}

}  // namespace game
