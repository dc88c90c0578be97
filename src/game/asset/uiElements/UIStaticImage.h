#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/UIItem.h"
#include "platform/display/Image.h"

namespace game {

class UILibraryElementAsset;

// The image of an image element tagged "static_image": a UI item of its clip with the
// element's properties.
class UIStaticImage : public platform::display::Image, public UIItem {
public:
    UIStaticImage(std::shared_ptr<platform::display::Texture> texture,
                  std::shared_ptr<UILibraryElementAsset> element);

    std::string name() const override { return DisplayObject::name(); }
    platform::display::DisplayObject* displayObject() const override {
        return const_cast<UIStaticImage*>(this);
    }
    bool hasProperty(const std::string& key) const override;
    Value property(const std::string& key) const override;
    std::vector<std::string> propertyKeys() const override;
    // The numeric display properties ("x", "alpha").
    void setProperty(const std::string& key, const Value& value) override;
    // Disposes the image, destroys and forgets the element record.
    void destroy() override;

private:
    std::shared_ptr<UILibraryElementAsset> _element;
};

}  // namespace game
