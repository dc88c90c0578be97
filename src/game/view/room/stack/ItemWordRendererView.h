#pragma once

#include <memory>
#include <string>

#include "game/view/room/stack/BaseItemRendererView.h"
#include "platform/display/Geometry.h"

namespace platform::display {
class Tween;
}

namespace game {

class UITextField;

// A search-list entry showing its item's title in the clip's "item_name". While the
// tutorial points at its item the title pulses: tinted, growing and shrinking about its
// centre, until stopped, which puts the field back as it was.
class ItemWordRendererView : public BaseItemRendererView {
public:
    static constexpr const char* CLIP = "control_word";
    static constexpr const char* NAME_FIELD = "item_name";
    static constexpr float SHIFT_LEFT = 15;
    static constexpr uint32_t PULSE_COLOR = 0xB4AA55;
    static constexpr float PULSE_SCALE = 1.23f;
    static constexpr double PULSE_SECONDS = 0.5;

    ItemWordRendererView();
    ~ItemWordRendererView() override;

    void startPulse();
    void stopPulse();
    bool pulsing() const { return _pulse != nullptr; }
    // None before the clip, and always none in the invisible-ink renderer.
    UITextField* nameField() const { return _nameField.get(); }
    // The text the field shows now; "" without a field.
    std::string shownText() const;
    void dispose() override;

protected:
    explicit ItemWordRendererView(std::string libraryItemName);
    void completionStep() override;
    void drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) override;
    void titleStep() override;
    // Takes the clip's "item_name" with its text scaled to fit and emptied.
    std::shared_ptr<UITextField> takeNameField() const;

private:
    struct FieldDefaults {
        uint32_t color = 0;
        platform::display::Point position;
        platform::display::Point scale{1, 1};
        platform::display::Point pivot;
    };

    std::shared_ptr<UITextField> _nameField;
    FieldDefaults _defaults;
    std::shared_ptr<platform::display::Tween> _pulse;
};

}  // namespace game
