#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/application/NativeRuntime.h"
#include "platform/core/Liveness.h"
#include "platform/display/DisplayList.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/NativeOverlay.h"

namespace platform::anim {
class KeyframeAnimLibrary;
}

namespace game {

class DisplayCore;
class Platform;

// The native root of the application: it starts the native SDKs and the display list,
// keeps the display list running while the application is active, and restarts the
// game. One exists at a time; its process-wide values are read through the statics.
//
// Its native children are the objects of the current display list's native overlay,
// drawn above the GPU tree (the start splash lives there); the restart event is
// dispatched on the GameRoot itself.
class GameRoot : public platform::display::EventDispatcher {
public:
    using EmbededAssets = std::map<std::string, std::vector<uint8_t>>;

    static constexpr const char* APP_REQUEST_RESTART = "app_restart_request";
    // The exit status of a start that the games services refused.
    static constexpr int EXIT_REFUSED = 3;

    // Switches the native stage to touch points and starts at once.
    GameRoot(const Platform& platform, EmbededAssets embededAssets, NativeRuntime runtime);
    // Ends the running start: the context is destroyed, the display list disposed.
    ~GameRoot() override;

    static GameRoot* instance() { return _instance; }
    static const Platform& platform();
    // A built-in asset by name, or null.
    static const std::vector<uint8_t>* getEmbededAsset(const std::string& name);
    // The running display list; null between a restart's teardown and the next start.
    static platform::display::DisplayList* displayList();
    // The container of the native children, with its pointer-input flag; null while there
    // is no display list.
    static platform::display::NativeOverlay* viewRoot();
    // The rectangle the display list covers, computed on each read.
    static platform::display::Rect viewPort();
    // Restarts the process where the platform can, else the game inside it.
    static void applicationHardRestart();

    const std::shared_ptr<DisplayCore>& displayCore() const { return _core; }
    // What the launcher gave: the native stage, the loop and the SDKs' controllers.
    const NativeRuntime& nativeRuntime() const { return _runtime; }
    // The waiting splash's clip, kept for the run: a splash made after a restart of the
    // game reuses it.
    std::shared_ptr<platform::anim::KeyframeAnimLibrary>& splashClip() { return _splashClip; }

private:
    void init();
    void startDisplayList();
    void hardRestart();
    platform::display::Rect computeViewPort() const;
    void removeNativeChildren();
    void removeActivationListeners();
    void onDeactivate();
    void onActivate();

    static inline GameRoot* _instance = nullptr;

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
