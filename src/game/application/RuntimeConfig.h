#pragma once

#include <memory>

#include "game/application/NativeRuntime.h"
#include "platform/core/Clock.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// The first configuration of a run: maps the runtime that the process built (its clock
// and its event loop, the native SDKs' controllers, the sound output, the URL opener and
// the local notifications that the launcher owns), a web client on that loop,
// and the random source, so that every configuration and service after it can inject them. The random source
// is seeded from the clock, so a run on the virtual clock repeats exactly.
class RuntimeConfig {
public:
    RuntimeConfig(platform::core::Clock& clock, platform::runtime::EventLoop& loop,
                  const NativeRuntime* native = nullptr);

    void inject(platform::mvc::Injector& in) { in.fill(_injector); }
    void configure();

private:
    platform::core::Clock& _clock;
    platform::runtime::EventLoop& _loop;
    const NativeRuntime* _native;
    std::shared_ptr<platform::mvc::Injector> _injector;
};

}  // namespace game
