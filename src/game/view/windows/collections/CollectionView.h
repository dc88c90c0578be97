#pragma once

#include <memory>

#include "game/view/utils/UIControlRenderer.h"
#include "platform/mvc/Signal.h"

namespace game {

class CollectionAsset;

// One card of the collections window, from the clip "collection_item" of the window's
// pack: one collection with its items, activators, own item, pay and collect button.
// Hidden when made; the window decides when it shows. Its complete signal fires once
// every slot picture of a fill has loaded.
class CollectionView : public UIControlRenderer {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_collections.zip";
    static constexpr const char* LIBRARY_ITEM = "collection_item";
    using CompleteSignal = platform::mvc::Signal<>;

    explicit CollectionView(std::shared_ptr<CollectionAsset> collection);

    const std::shared_ptr<CollectionAsset>& collection() const { return _collection; }
    CompleteSignal& completeSignal() { return _complete; }
    // Every slot picture of the last fill is in; the card's mediator reports it here.
    bool loaded() const { return _loaded; }
    void setLoaded() {
        _loaded = true;
        _complete.dispatch();
    }

    // The size of the clip's "bounds", once the clip is in.
    float cardWidth() const { return _cardWidth; }
    float cardHeight() const { return _cardHeight; }
    void setCardSize(float width, float height) {
        _cardWidth = width;
        _cardHeight = height;
    }

    // Forgets the collection and the complete signal's listeners.
    void dispose() override;

private:
    std::shared_ptr<CollectionAsset> _collection;
    CompleteSignal _complete;
    float _cardWidth = 0;
    float _cardHeight = 0;
    bool _loaded = false;
};

}  // namespace game
