/*
 * Ties a card to its clip and collection, and on disposal releases its own collection and
 * listeners before the base renderer's teardown.
 */
#include "game/view/windows/collections/CollectionView.h"

#include "game/asset/common/collections/CollectionAsset.h"

namespace game {

CollectionView::CollectionView(std::shared_ptr<CollectionAsset> collection)
    : UIControlRenderer(SOURCE, LIBRARY_ITEM), _collection(std::move(collection)) {
    setVisible(false);
}

void CollectionView::dispose() {
    _collection.reset();
    _complete.removeAll();
    UIControlRenderer::dispose();
}

}  // namespace game
