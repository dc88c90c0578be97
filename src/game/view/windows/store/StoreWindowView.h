#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The store window on a section and a category ("none" stands for the energy goods). It
// waits until no other window is open; its close button closes it.
class StoreWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_store.zip";
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* SHOP = "shop";

    explicit StoreWindowView(std::string section = INVENTORY, std::string category = "none");

    const std::string& section() const { return _section; }
    const std::string& category() const { return _category; }

private:
    const std::string _section;
    const std::string _category;
};

}  // namespace game
