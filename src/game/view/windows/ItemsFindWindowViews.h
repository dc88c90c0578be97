#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/ItemsFindWindows.h"
#include "platform/mvc/Injector.h"

namespace game {

// The item finder's windows: the collections window, the info window "not_found_item"
// the fader's splash and the map's pointer over a location's pin.
class ItemsFindWindowViews final : public ItemsFindWindows {
public:
    explicit ItemsFindWindowViews(platform::mvc::Injector& in) : _injector(in) {}

    void openCollections() override;
    void openNotFound(const std::string& itemId) override;
    void showSplash(std::function<void()> then) override;
    ScreenData pinPlacement(const GameLocation& location) override;

private:
    platform::mvc::Injector& _injector;
};

}  // namespace game
