#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/binding/BindingSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class IKeyframeClipItemFactory;
class KeyframeClipItemType;
class KeyframeElement;
class KeyframeXMLLibrary;

// A movie of a keyframe library walked into the UI items its description names: every
// child of the movie's library item (and of theirs, innermost first) is asked of the item
// factory by its kind, and what it yields is kept by name. Display objects, items and
// item names map back to the description element they were made from.
class KeyframeClip final : public IActor, public BindingSource {
public:
    // The movie may be absent (its library did not load): the clip then has no items.
    KeyframeClip(std::shared_ptr<KeyframeXMLLibrary> library, std::string className,
                 std::shared_ptr<platform::display::DisplayObject> movie);

    void inject(platform::mvc::Injector& in) { in.fill(itemsFactory); }
    std::shared_ptr<IKeyframeClipItemFactory> itemsFactory;

    // Walks the movie once and makes its items. A display object or item reached for two
    // different elements fails with "Mapped elements must not be changed!".
    void register_() override;
    void remove() override {}

    std::shared_ptr<UIItem> getUIItem(const std::string& name) const override;
    // Every item made or registered under that name, in creation order.
    std::vector<std::shared_ptr<UIItem>> getUIList(const std::string& name) const;
    // Each item of the name table once.
    std::vector<std::shared_ptr<UIItem>> uiList() const override;
    // Under `name`, or the item's own name; fails with "UIItem <key> already register"
    // when the key is taken, and then stores nothing.
    void registerUIItem(const std::shared_ptr<UIItem>& item,
                        const std::optional<std::string>& name = std::nullopt);

    // The movie's own (root) element.
    std::shared_ptr<KeyframeElement> getElement() const { return _rootElement; }
    std::shared_ptr<KeyframeElement> getElement(const platform::display::DisplayObject* object) const;
    std::shared_ptr<KeyframeElement> getElement(const UIItem* item) const;
    std::shared_ptr<KeyframeElement> getElement(const std::string& name) const;

    const std::string& className() const { return _className; }
    const std::shared_ptr<platform::display::DisplayObject>& movie() const { return _movie; }
    platform::display::DisplayObjectContainer* asDisplayObjectContainer() const;
    const std::shared_ptr<KeyframeXMLLibrary>& keyframeXMLLibrary() const { return _library; }

private:
    void walk(platform::display::DisplayObjectContainer* container,
              const std::shared_ptr<KeyframeElement>& element);
    void addItem(const std::shared_ptr<UIItem>& item, const std::shared_ptr<KeyframeElement>& element);
    // Objects keep the element they were first mapped to; names take the latest.
    void mapElement(const void* key, const std::string& printed,
                    const std::shared_ptr<KeyframeElement>& element);

    std::shared_ptr<KeyframeXMLLibrary> _library;
    std::string _className;
    std::shared_ptr<platform::display::DisplayObject> _movie;
    std::shared_ptr<KeyframeElement> _rootElement;
    std::map<std::string, std::shared_ptr<UIItem>> _uiItems;
    std::vector<std::shared_ptr<UIItem>> _uiItemsList;
    // Display objects and items by address; they live in the movie and the item lists.
    std::map<const void*, std::shared_ptr<KeyframeElement>> _objectElements;
    std::map<std::string, std::shared_ptr<KeyframeElement>> _nameElements;
};

// The kind of item a child becomes: its "ui_type", else a text for a text child, else a
// nine-slice image when its library item has a scaling grid, else none.
const KeyframeClipItemType& kindOfKeyframeChild(const KeyframeElement& element);

}  // namespace game
