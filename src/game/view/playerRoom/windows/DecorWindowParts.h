#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class ColorMatrixFilter;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class Decor;
class DecorUpgaradeAsset;
class DecorUpgradePreviewView;
class UIScrollArea;
class UITextField;

// What the decor windows and their level previews share: the level texts and pictures,
// the grey of a locked level, the time texts and the comparison panel of two levels.
struct DecorWindowParts {
    // Shown where a piece has no level to picture yet.
    static constexpr const char* PREVIEW = "app:/common/player_room_preview.png";

    // "decor/<piece>/level_<level>".
    static std::string levelNameKey(const Decor& decor, const DecorUpgaradeAsset& level);
    // The text of a key in the current language; the key itself before the texts are in.
    static std::string text(const std::string& key);
    // The level's picture: its configured address when that is a plain address of the
    // application or storage folders, else the apartment's preview picture.
    static std::string imageOf(const DecorUpgaradeAsset& level);
    // Whether the player's level is below the level's unlock level.
    static bool locked(const DecorUpgaradeAsset& level, int32_t playerLevel);
    // The grey, 80 % opaque picture of a locked level.
    static std::shared_ptr<platform::display::ColorMatrixFilter> greyFilter();
    // Hours, minutes and seconds of `ms`, two digits each at least, 0 below 0.
    static std::string timeText(double ms);

    // One side of the comparison panel ("image", "label", "comfort"): the level's name,
    // comfort and picture, greyed on request; without a level an empty name and comfort and
    // the apartment's preview picture.
    static void fillSlot(platform::display::DisplayObjectContainer* slot, const Decor& decor,
                         const std::shared_ptr<DecorUpgaradeAsset>& level, bool grey);

    // The previews in one horizontal row of the scroll area, which scrolls sideways only.
    static void fillRow(UIScrollArea* list,
                        const std::vector<std::shared_ptr<DecorUpgradePreviewView>>& slots);
    // The scroll area "items_list" of the clip's "panel_preview", or of the clip itself.
    static UIScrollArea* previewList(platform::display::DisplayObjectContainer* clip);

    static platform::display::DisplayObjectContainer* container(
        platform::display::DisplayObjectContainer* parent, const char* name);
    static UITextField* textField(platform::display::DisplayObjectContainer* parent, const char* name);
    static void setText(platform::display::DisplayObjectContainer* parent, const char* name,
                        const std::string& value);
    static void show(platform::display::DisplayObject* object, bool visible);
};

}  // namespace game
