#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class FilterQuality;

// A filter of an element, by the filter list's "name".
class UIFilterAsset : public AssetItem {
public:
    using AssetItem::AssetItem;

    // The base kind cannot be applied: NotImplementsError.
    virtual void applyFilter(platform::display::DisplayObject& object);
    virtual void releaseFilter(platform::display::DisplayObject& object);
};

// A glow of one colour at alpha 1.
class UIGlowFilterAsset : public UIFilterAsset {
public:
    UIGlowFilterAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    double blur() const { return _blur; }
    uint32_t color() const { return _color; }
    const FilterQuality& quality() const { return *_quality; }

    // Replaces any filter of the object with a new glow.
    void applyFilter(platform::display::DisplayObject& object) override;
    // Disposes and removes the object's filter when it has one.
    void releaseFilter(platform::display::DisplayObject& object) override;

private:
    double _blur;
    uint32_t _color;
    const FilterQuality* _quality;
};

// The filters under a "filter" key; an unknown "name" fails with the enum message.
class UIFilterAssetList : public AssetStorage {
public:
    UIFilterAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    // Applies each filter in list order.
    void apply(platform::display::DisplayObject& object) const;
};

}  // namespace game
