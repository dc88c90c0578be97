#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace game {

class AssetItem;
class WindowsList;

// Opens the window that tells what an item is: for a chest (unless the kind is
// "limit_message") the info window of its only content, or the chest window (the kind as
// its display type) when it holds more; for anything else the info window of the item
// with the kind.
class ShowItemInfo {
public:
    static constexpr const char* LIMIT_MESSAGE = "limit_message";

    void inject(platform::mvc::Injector& in) { in.fill(_windows); }
    void execute(const std::shared_ptr<AssetItem>& asset, const std::string& kind);

private:
    void openInfo(const std::shared_ptr<AssetItem>& record, const std::string& kind);

    std::shared_ptr<WindowsList> _windows;
};

}  // namespace game
