#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class AssetItem;

// The bubble of one message of a phone chat: the contact's ("message", hanging from the
// left anchor with its tail on the left) or the player's ("answer", ending at the right
// anchor with its tail on the right), with the time it came under it. Its size is its
// laid-out bubble and time text once its mediator has placed them.
class SmartphoneMessageSlotView : public UIControlView {
public:
    static constexpr const char* ITEM = "control_message_slot";
    static constexpr const char* MESSAGE = "message";
    static constexpr const char* ANSWER = "answer";

    SmartphoneMessageSlotView(std::string type, std::string contactID, std::shared_ptr<AssetItem> asset);

    const std::string& type() const { return _type; }
    bool isContactMessage() const { return _type == MESSAGE; }
    const std::string& contactID() const { return _contactID; }
    const std::shared_ptr<AssetItem>& asset() const { return _asset; }
    // The record's name: the last part of the bubble's text key.
    std::string messageId() const;

    // Hides both tails for good; the window calls it on a bubble followed by one of the
    // same side.
    void hideTail();
    bool tailHidden() const { return _tailHidden; }

    // Set by the mediator once the bubble is laid out.
    void setLaidOutSize(float width, float height);
    float width() override;
    float height() override;

private:
    void applyTail();

    std::string _type;
    std::string _contactID;
    std::shared_ptr<AssetItem> _asset;
    bool _tailHidden = false;
    std::optional<float> _width, _height;
};

}  // namespace game
