#pragma once

#include <memory>
#include <string>

#include "game/model/windows/BankWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

class UIButton;
class UIScrollArea;
class UIShape;
class UITextField;

// The bank: two tabs of currency packs ("soft" packs sold for hard currency, "hard" packs
// sold by the store) and, while the store is ready and the player has not bought it, the
// one-time offer beside them. It opens on the tab `currency`; a pop-up over any location.
class BankWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_bank.zip";
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";

    explicit BankWindowView(std::string currency);

    // The factory of these windows that the money counters are given.
    static std::shared_ptr<BankWindowFactory> factory();

    // The tab the window opens on.
    const std::string& currency() const { return _currency; }

    UIButton* softTab() const;
    UIButton* hardTab() const;
    UIButton* closeButton() const;
    platform::display::DisplayObjectContainer* loadPanel() const;
    UITextField* loadText() const;
    platform::display::DisplayObject* loadCircle() const;
    UIScrollArea* slotsList() const;
    platform::display::DisplayObjectContainer* offerPanel() const;
    platform::display::DisplayObject* background() const;
    UIShape* secondBounds() const;
    platform::display::DisplayObject* moneyPanel() const;
    UITextField* textInfo() const;

private:
    std::string _currency;
};

}  // namespace game
