#pragma once

#include <memory>
#include <string>

#include "game/asset/xmlui/UIItemSprite.h"

namespace game {

// A picture of a pack with one frame per label: setting the label shows its frame.
class UIIcon : public UIItemSprite {
public:
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    const std::string& label() const { return _label; }
    void setLabel(const std::string& value);

    void destroy() override;

private:
    std::string _label;
};

}  // namespace game
