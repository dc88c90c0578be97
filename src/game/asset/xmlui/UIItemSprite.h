#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/xmlui/UISprite.h"
#include "game/model/binding/UIItem.h"

namespace game {

class UILibraryElementAsset;

// A frames container that is a UI item of its clip: its properties are those of its
// element record, set once by initUIItem. Every control the UI factory makes derives from it.
class UIItemSprite : public UISprite, public UIItem {
public:
    // The builder's step after construction; a second call changes nothing.
    void initUIItem(const std::shared_ptr<UILibraryElementAsset>& element);
    const std::shared_ptr<UILibraryElementAsset>& elementAsset() const { return _element; }

    // Fail with "Call UISprite.initUIItem() before!" before initUIItem.
    Value property(const std::string& key) const override;
    bool hasProperty(const std::string& key) const override;
    std::vector<std::string> propertyKeys() const override;
    // Numeric display properties by name ("x", "alpha"), and "visible".
    void setProperty(const std::string& key, const Value& value) override;

    std::string name() const override { return DisplayObject::name(); }
    platform::display::DisplayObject* displayObject() const override {
        return const_cast<UIItemSprite*>(this);
    }
    // Destroys and forgets the element record, then disposes the sprite.
    void destroy() override;

private:
    const UILibraryElementAsset& element() const;

    std::shared_ptr<UILibraryElementAsset> _element;
};

}  // namespace game
