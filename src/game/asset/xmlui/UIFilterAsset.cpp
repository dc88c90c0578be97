/*
 * Turns the filter records of an element into filters on its display object. The list makes one
 * glow record per entry and checks the entry's name while doing so; apply then lets each record
 * set its filter on the object.
 */
#include "game/asset/xmlui/UIFilterAsset.h"

#include "game/asset/xmlui/TextFormatAsset.h"
#include "game/asset/xmlui/UILibraryTypes.h"
#include "game/utils/error/NotImplementsError.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"

namespace game {

using platform::core::Value;

void UIFilterAsset::applyFilter(platform::display::DisplayObject&) {
    throw NotImplementsError();
}

void UIFilterAsset::releaseFilter(platform::display::DisplayObject&) {
    throw NotImplementsError();
}

UIGlowFilterAsset::UIGlowFilterAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : UIFilterAsset(std::move(env), std::move(source), locationPrefix, customArgs),
      _blur(getFirstNum("blurX", 0)),
      _color(TextFormatAsset::parseColor(getFirst("color").value_or(""))),
      _quality(FilterQuality::parse(getFirst("quality").value_or(""), &FilterQuality::MEDIUM)) {}

// Only the lowest 24 bits of the colour are used: "#ffc8cec9" is stored as 0xFFC8CEC9 and glows as
// 0xC8CEC9. Each call makes a new filter, so objects never share one through this record.
void UIGlowFilterAsset::applyFilter(platform::display::DisplayObject& object) {
    object.setFilter(std::make_shared<platform::display::GlowFilter>(
        _color & 0xffffff, 1.0f, static_cast<float>(_blur), _quality->resolution()));
}

void UIGlowFilterAsset::releaseFilter(platform::display::DisplayObject& object) {
    // The filter's GPU targets go with its last owner.
    if (object.filter()) object.setFilter(nullptr);
}

UIFilterAssetList::UIFilterAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
    : AssetStorage(
          env, source, "filter",
          [](const std::shared_ptr<AssetEnvironment>& scope, const Value& entry, const Location& at,
             const Arguments&) -> Record {
              const Value name = entry.get("name");
              // The parsed type is not used. The call is here to fail on an unknown name; every
              // name that passes makes a glow.
              UIFilterType::parse(name.isNullish() ? "" : name.toText());
              return std::make_shared<UIGlowFilterAsset>(scope, entry, at);
          },
          {}, nullptr, Value(), false) {}

void UIFilterAssetList::apply(platform::display::DisplayObject& object) const {
    // The cast holds because the factory above makes nothing but UIGlowFilterAsset. Each filter
    // replaces the one before, so of several the last in the list stays on the object.
    for (const auto& record : list()) std::static_pointer_cast<UIFilterAsset>(record)->applyFilter(object);
}

}  // namespace game
