#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/display/NativeStage.h"
#include "platform/native/BillingSdk.h"
#include "platform/native/FacebookSdk.h"
#include "platform/native/LocalNotificationsSdk.h"
#include "platform/native/ProcessRestarter.h"
#include "platform/native/PushSdk.h"
#include "platform/native/VkSdk.h"
#include "platform/render/Painter.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/UrlOpener.h"

namespace game {

class FBStatController;
class OfferWallController;
class TrelvoController;

// What the runtime gives the application when it creates it: the native stage, the
// loop and its clock, the process restart, the native SDKs that start-up starts, the
// sound output, the system's opener of web addresses, the local notifications, the
// display's painter, the push service, the stores' billing and the social networks' SDKs.
// All of it outlives the application.
struct NativeRuntime {
    platform::display::NativeStage& stage;
    platform::runtime::EventLoop& loop;
    platform::native::ProcessRestarter& restarter;
    TrelvoController& trelvo;
    FBStatController& fbStat;
    OfferWallController& offerWall;
    platform::audio::AudioDevice& audio;
    platform::runtime::UrlOpener& urlOpener;
    platform::native::LocalNotificationsSdk& notifications;
    // What draws the stage, for views that draw into textures of their own; none where
    // nothing is drawn.
    platform::render::Painter* painter = nullptr;
    // The push service's SDK; none where there is none.
    platform::native::PushSdk* push = nullptr;
    // The stores' billing; the payments adapter is made over it.
    platform::native::BillingSdk* billing = nullptr;
    // The social networks' SDKs; the network adapters are made over them.
    platform::native::FacebookSdk* facebook = nullptr;
    platform::native::VkSdk* vk = nullptr;
};

}  // namespace game
