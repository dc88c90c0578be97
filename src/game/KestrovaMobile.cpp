#include "game/KestrovaMobile.h"

#include "game/EmbededFonts.h"
#include "game/application/platform/Platform.h"

namespace game {

KestrovaMobile::KestrovaMobile(NativeRuntime runtime) {
    // Texts draw in the fonts that travel with the game from the first frame on.
    EmbededFonts::install();
    runtime.stage.setLandscape(true);
    runtime.stage.setAutoOrients(true);
    runtime.stage.setKeepAwake(true);
    _root = std::make_unique<GameRoot>(Platform::ANDROID, GameRoot::EmbededAssets{}, runtime);
}

}  // namespace game
