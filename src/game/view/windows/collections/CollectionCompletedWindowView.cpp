/*
 * Ties the hand-in window to its pack and keeps the collection's id for the mediator to look up.
 */
#include "game/view/windows/collections/CollectionCompletedWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

CollectionCompletedWindowView::CollectionCompletedWindowView(std::string collectionID)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(false)),
      _collectionID(std::move(collectionID)) {}

}  // namespace game
