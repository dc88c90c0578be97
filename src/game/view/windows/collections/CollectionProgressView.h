#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class DelayedCall;
class Tween;
}  // namespace platform::display

namespace game {

class CollectionAsset;
class InventoryItemAsset;

// The pop-up that rises from the bottom of the screen after an item of a collection has
// been found: the collection's title and its five slots. It grows into the bottom centre
// in 0.6 s, stays three seconds and slides down out of the screen, then leaves the stage.
// Its clip is its own, loaded in the foreground; hidden until its entrance starts.
class CollectionProgressView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_collection_progress.zip";
    static constexpr const char* LIBRARY_ITEM = "window";
    static constexpr float PANEL_WIDTH = 689;
    static constexpr float PANEL_HEIGHT = 197;
    static constexpr double ENTRANCE_SECONDS = 0.6;
    static constexpr double CALLBACK_DELAY_SECONDS = 0.2;
    static constexpr double STAY_SECONDS = 3.0;
    static constexpr double LEAVE_SECONDS = 0.4;
    static constexpr float START_SCALE = 0.1f;

    CollectionProgressView(std::shared_ptr<CollectionAsset> collectionAsset,
                           std::shared_ptr<InventoryItemAsset> newItem);

    const std::shared_ptr<CollectionAsset>& collectionAsset() const { return _collectionAsset; }
    const std::shared_ptr<InventoryItemAsset>& newItem() const { return _newItem; }

    // A third of the view port's width on a 16:9 or 4:3 screen (its ratio rounded to two
    // decimals), a quarter on any other; as a scale of the design width.
    static float fitScale(const platform::display::Rect& viewPort);

    // Runs the entrance over `viewPort`; `onEntered` runs 0.2 s after it ends, and the pop-up
    // leaves three seconds after the start.
    void startEntrance(const platform::display::Rect& viewPort, std::function<void()> onEntered);

    void dispose() override;

private:
    void leave();
    void play(const std::shared_ptr<platform::display::Tween>& tween);
    void later(double seconds, std::function<void()> call);

    std::shared_ptr<CollectionAsset> _collectionAsset;
    std::shared_ptr<InventoryItemAsset> _newItem;
    platform::display::Rect _viewPort;
    float _scale = 1;
    std::vector<std::shared_ptr<platform::display::Tween>> _tweens;
    std::vector<std::shared_ptr<platform::display::DelayedCall>> _calls;
    bool _disposed = false;
};

}  // namespace game
