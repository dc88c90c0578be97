#pragma once

#include "game/GameRoot.h"
#include "game/application/NativeRuntime.h"
#include "game/model/Platform.h"
#include "game/root/StartupFixture.h"
#include "platform/display/NativeStage.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game::test {

// A started application in a desktop window of the given size, so that the view port
// (GameRoot::viewPort) is that size.
class ViewPortRoot {
public:
    ViewPortRoot(int width, int height)
        : _stage(width, height, true), _root(Platform::ANDROID, {}, onStage()) {}

    // The device's screen: its resolution and visible bounds (at first the window's size).
    void setScreen(platform::display::NativeStage::Screen screen) { _stage.setScreen(screen); }

private:
    NativeRuntime onStage() {
        const NativeRuntime runtime = _run.runtime();
        return NativeRuntime{_stage,         runtime.loop,      runtime.restarter,
                             runtime.trelvo, runtime.fbStat,    runtime.offerWall,
                             runtime.audio,  runtime.urlOpener, runtime.notifications};
    }

    StartupFixture _run{platform::runtime::RuntimeInfo::DESKTOP_VERSION};
    platform::display::NativeStage _stage;
    GameRoot _root;
};

}  // namespace game::test
