#pragma once

#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class FBStatController;
class OfferWallController;
class TrelvoController;

// What the runtime gives the application when it creates it: the native stage, the
// loop and its clock, the process restart, and the native SDKs that start-up starts.
// All of it outlives the application.
struct NativeRuntime {
    platform::display::NativeStage& stage;
    platform::runtime::EventLoop& loop;
    platform::native::ProcessRestarter& restarter;
    TrelvoController& trelvo;
    FBStatController& fbStat;
    OfferWallController& offerWall;
};

}  // namespace game
