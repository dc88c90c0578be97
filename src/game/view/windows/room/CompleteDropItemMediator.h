#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class CompleteDropItemView;
class ItemWithInfoViget;
class ItemsController;

// Fills one entry of the result window's drop row: the count, right-aligned, and the
// item's picture, which shows the item's information when tapped. A puzzle piece's entry
// gives one more unit of the piece as it is filled.
class CompleteDropItemMediator : public UIControlMediator {
public:
    static constexpr const char* PUZZLE_PIECE = "puzzle_piece";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    std::shared_ptr<CompleteDropItemView> _view;
    std::shared_ptr<platform::mvc::Injector> _injector;
    // Not every context has it.
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<ItemWithInfoViget> _info;
};

}  // namespace game
