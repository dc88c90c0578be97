/*
 * Defines the named constants of UI pack data and ties item and element names to the record class
 * that reads them. Each item or element type stores a pointer to a factory template instantiated
 * for its class, so code holding the type can build the record through maker() without naming the
 * class. The layer, texture and filter kinds carry just a name, and the filter qualities add a
 * number.
 */
#include "game/asset/xmlui/UILibraryTypes.h"

#include "game/asset/xmlui/UILibraryElementAsset.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"

namespace game {

namespace {

// A function pointer's return type has to match Maker exactly, so this wrapper converts the
// shared_ptr<T> of make_shared to the base pointer.
template <class T>
std::shared_ptr<UILibraryItemAsset> makeItem(const std::shared_ptr<AssetEnvironment>& env,
                                             const platform::core::Value& source,
                                             const AssetItem::Location& at) {
    return std::make_shared<T>(env, source, at);
}

template <class T>
std::shared_ptr<UILibraryElementAsset> makeElement(const std::shared_ptr<AssetEnvironment>& env,
                                                   const platform::core::Value& source,
                                                   const AssetItem::Location& at) {
    return std::make_shared<T>(env, source, at);
}

}  // namespace

const UILibraryItemType UILibraryItemType::FOLDER{"folder", &makeItem<UILibraryItemFolderAsset>};
// A plain font is read by the base item class itself.
const UILibraryItemType UILibraryItemType::FONT{"font", &makeItem<UILibraryItemAsset>};
const UILibraryItemType UILibraryItemType::BMP_FONT{"bmpFont", &makeItem<UILibraryItemBitmapFontAsset>};
const UILibraryItemType UILibraryItemType::BITMAP{"bitmap", &makeItem<UILibraryItemBitmapAsset>};
const UILibraryItemType UILibraryItemType::MOVIE_CLIP{"movie clip", &makeItem<UILibraryItemClipAsset>};

// INSTANCE and IMAGE share one record class; apart from the name, this flag is what separates
// them.
const UILibraryElementType UILibraryElementType::INSTANCE{"instance", &makeElement<UILibraryElementAsset>,
                                                          true};
const UILibraryElementType UILibraryElementType::IMAGE{"image", &makeElement<UILibraryElementAsset>, false};
const UILibraryElementType UILibraryElementType::TEXT{"text", &makeElement<UILibraryElementTextAsset>, false};
const UILibraryElementType UILibraryElementType::SHAPE{"shape", &makeElement<UILibraryElementShapeAsset>,
                                                       false};

const UILibraryLayerType UILibraryLayerType::NORMAL{"normal"};
const UILibraryLayerType UILibraryLayerType::MASK{"mask"};
const UILibraryLayerType UILibraryLayerType::MASKED{"masked"};
const UILibraryLayerType UILibraryLayerType::GUIDE{"guide"};

// The name doubles as the file extension in memberName(), so renaming a type changes the archive
// member.
const TextureType TextureType::ATF{"atf"};
const TextureType TextureType::PNG{"png"};

const UIFilterType UIFilterType::GLOW_FILTER{"glowFilter"};

const FilterQuality FilterQuality::LOW{"low", 0.33f};
const FilterQuality FilterQuality::MEDIUM{"medium", 0.66f};
const FilterQuality FilterQuality::HIGH{"high", 1.0f};

}  // namespace game
