#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/application/NativeRuntime.h"
#include "game/model/NativeRoot.h"
#include "platform/core/Liveness.h"
#include "platform/display/Geometry.h"

namespace game {

class DisplayCore;
class Platform;

// The native root of the application: it starts the native SDKs and the display list,
// keeps the display list running while the application is active, and restarts the
// game. One exists at a time; what the packages below the application read of it is
// the NativeRoot it implements, and the application reads the rest here.
//
// Its native children are the objects of the current display list's native overlay,
// drawn above the GPU tree (the start splash lives there); the restart event is
// dispatched on the GameRoot itself.
class GameRoot : public NativeRoot {
public:
    using EmbededAssets = std::map<std::string, std::vector<uint8_t>>;

    // The exit status of a start that the games services refused.
    static constexpr int EXIT_REFUSED = 3;

    // Switches the native stage to touch points and starts at once.
    GameRoot(const Platform& platform, EmbededAssets embededAssets, NativeRuntime runtime);
    // Ends the running start: the context is destroyed, the display list disposed.
    ~GameRoot() override;

    static GameRoot* instance() { return static_cast<GameRoot*>(NativeRoot::instance()); }
    static const Platform& platform();

    const std::shared_ptr<DisplayCore>& displayCore() const { return _core; }
    // What the launcher gave: the native stage, the loop and the SDKs' controllers.
    const NativeRuntime& nativeRuntime() const { return _runtime; }
    platform::display::NativeStage& nativeStage() const override { return _runtime.stage; }
    std::shared_ptr<platform::anim::KeyframeAnimLibrary>& splashClip() override { return _splashClip; }

private:
    const std::vector<uint8_t>* embededAsset(const std::string& name) const override;
    platform::display::Rect computeViewPort() const override;
    void hardRestart() override;
    void init();
    void startDisplayList();
    void removeNativeChildren();
    void removeActivationListeners();
    void onDeactivate();
    void onActivate();

    const Platform& _platform;
    EmbededAssets _embededAssets;
    NativeRuntime _runtime;
    std::shared_ptr<DisplayCore> _core;
    std::shared_ptr<platform::anim::KeyframeAnimLibrary> _splashClip;
    platform::core::Liveness _start;
    ListenerId _deactivate = 0;
    ListenerId _activate = 0;
};

}  // namespace game
