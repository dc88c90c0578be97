#include "game/KestrovaMobile.h"

#include "game/model/Platform.h"

namespace game {

KestrovaMobile::KestrovaMobile(NativeRuntime runtime) {
    runtime.stage.setLandscape(true);
    runtime.stage.setAutoOrients(true);
    runtime.stage.setKeepAwake(true);
    _root = std::make_unique<GameRoot>(Platform::ANDROID, GameRoot::EmbededAssets{}, runtime);
}

}  // namespace game
