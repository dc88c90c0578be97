/*
 * Hands the base window its pack, display parameters and opening sound, and keeps the collection
 * id for the mediator's ordering.
 */
#include "game/view/windows/collections/CollectionWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

CollectionWindowView::CollectionWindowView(std::string collectionId)
    : BaseWindowView(SOURCE, std::make_shared<PuzzleWindowDisplayParams>(), true, OPEN_SOUND),
      _collectionId(std::move(collectionId)) {}

}  // namespace game
