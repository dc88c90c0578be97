#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/view/windows/standart/BaseFindBuyWindowMediator.h"

namespace game {

class ActorInjector;
class FindPuzzleWindowView;
class InventoryItemIml;
class ItemsController;
class ItemsFindController;
class NtfBuyButtonClicked;

// The find-or-buy window of a puzzle's missing pieces. Every piece the player lacks, the
// locked one aside, is offered at the puzzle's piece price (set on the piece's record, so
// that every later reader sees it) and bought together with the others. Find asks the
// item finder for a room of the current case.
class FindPuzzleWindowMediator : public BaseFindBuyWindowMediator {
public:
    static constexpr const char* TITLE = "items/puzzle_pieces/name";
    static constexpr const char* DESCRIPTION = "items/puzzle_pieces/description";
    static constexpr const char* PICTURE = "app:/common/items/puzzle_pieces.png";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void fill() override;
    void onBuy() override;
    void onFind() override;

private:
    void offerMissingPieces();

    std::shared_ptr<FindPuzzleWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<ItemsFindController> _finder;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<NtfBuyButtonClicked> _buy;
    std::vector<std::shared_ptr<InventoryItemIml>> _pieces;
    int32_t _total = 0;
};

}  // namespace game
