#pragma once

#include <memory>

#include "game/view/room/stack/BaseItemRendererView.h"

namespace platform::core {
class Random;
}

namespace game {

class UITextField;

// A search-list entry showing its item's title with the letters of each word mixed; a
// new arrangement every time the item is drawn.
class ItemMixedWordsRenderView : public BaseItemRendererView {
public:
    static constexpr const char* CLIP = "control_word";
    static constexpr const char* NAME_FIELD = "item_name";
    static constexpr float SHIFT_LEFT = 15;

    ItemMixedWordsRenderView();
    ~ItemMixedWordsRenderView() override;

    void inject(platform::mvc::Injector& in) override;
    UITextField* nameField() const { return _nameField.get(); }

protected:
    void completionStep() override;
    void drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) override;

private:
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<UITextField> _nameField;
};

}  // namespace game
