#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class ColorMatrixFilter;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class InventoryItemAsset;
class UIImage;
class UITextField;

// One item cell of a recipe card over a cell clip ("slot", "slot1", ... or the result
// slot): the item's picture, greyed while the player holds less than is needed, and the
// holding against the need in "txt".
class DropItemView {
public:
    // The grey of a missing item: rows red, green, blue and alpha out; columns red, green,
    // blue, alpha in and the offset.
    static const std::array<float, 20> GREY_MATRIX;

    DropItemView(platform::display::DisplayObjectContainer* clip, std::string itemId, int32_t count,
                 std::shared_ptr<InventoryItemAsset> asset);

    // Shows `holding` against `need`, the picture grey while the need is above the holding;
    // `grey` compares the holding with the full listed count.
    void updeteView(int64_t holding, int64_t need);

    const std::string& itemId() const { return _itemId; }
    int32_t count() const { return _count; }
    bool grey() const { return _grey; }
    bool soft() const;
    const std::shared_ptr<InventoryItemAsset>& asset() const { return _asset; }
    UITextField* text() const { return _text; }
    UIImage* image() const { return _image; }
    bool pictureGrey() const { return _pictureGrey; }

private:
    std::string _itemId;
    int32_t _count;
    std::shared_ptr<InventoryItemAsset> _asset;
    UIImage* _image = nullptr;
    UITextField* _text = nullptr;
    bool _grey = false;
    bool _pictureGrey = false;
    std::shared_ptr<platform::display::ColorMatrixFilter> _greyFilter;
};

}  // namespace game
