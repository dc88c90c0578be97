#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/xmlui/UIItemSprite.h"

namespace game {

class UITextField;

// A text of a pack shown through its child text field "text".
class UILabel : public UIItemSprite {
public:
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    std::string text() const;
    // None shows "".
    void setText(const std::optional<std::string>& value);

private:
    std::shared_ptr<UITextField> _textField;
};

}  // namespace game
