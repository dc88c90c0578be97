#pragma once

#include "game/view/screen/BaseScreen.h"

namespace game {

// The screen of the preload location: it has no content of its own.
class PreloaderScreenView final : public BaseScreen {
public:
    explicit PreloaderScreenView(std::shared_ptr<ScreenQueueItem> item) : BaseScreen(std::move(item)) {
        setName("preloader");
    }
};

}  // namespace game
