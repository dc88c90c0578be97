#pragma once

#include <memory>

#include "game/view/windows/standart/BaseFindBuyWindowMediator.h"

namespace game {

class FindItemWindowView;
class ItemsController;
class ItemsFindController;
class NtfBuyButtonClicked;

// The find-or-buy window of one item: its name, description and picture, and the buttons
// its kind keeps. A lone button takes the anchor's place. Buy without shop buys one unit
// at once (the buy command sends the player to the bank when short of money); with shop
// it opens the store at the item's section. Find leads to a source of the item, and takes
// the collections window away with this one.
class FindItemWindowMediator : public BaseFindBuyWindowMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void fill() override;
    void onBuy() override;
    void onFind() override;

private:
    std::shared_ptr<FindItemWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<ItemsFindController> _finder;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
};

}  // namespace game
