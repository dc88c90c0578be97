#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayList.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/NativeOverlay.h"
#include "platform/display/NativeStage.h"

namespace platform::anim {
class KeyframeAnimLibrary;
}

namespace game {

// The native root of the running application as the packages below the application
// read it: the view port, the display list and its native overlay, the native stage,
// the built-in assets, the splash clip kept for the run, and the hard restart, whose
// request is dispatched on the root itself. The application's root implements it and is
// the current one while it lives; outside a running application there is none.
class NativeRoot : public platform::display::EventDispatcher {
public:
    static constexpr const char* APP_REQUEST_RESTART = "app_restart_request";

    ~NativeRoot() override;

    // The running root, or null.
    static NativeRoot* instance() { return _instance; }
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

    // The stage the application runs on; it outlives every start.
    virtual platform::display::NativeStage& nativeStage() const = 0;
    // The waiting splash's clip, kept for the run: a splash made after a restart of the
    // game reuses it.
    virtual std::shared_ptr<platform::anim::KeyframeAnimLibrary>& splashClip() = 0;

protected:
    // The root becomes the current one; there is one at a time.
    NativeRoot();

    virtual const std::vector<uint8_t>* embededAsset(const std::string& name) const = 0;
    virtual platform::display::Rect computeViewPort() const = 0;
    virtual void hardRestart() = 0;

private:
    static inline NativeRoot* _instance = nullptr;
};

}  // namespace game
