#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class AnswerAsset;

// The button of one answer the player may send, named after its answer ("a1"). It is 310
// across until its mediator has measured it; each new width re-lays the answer row out.
class SmartphoneAnswerSlotView : public UIControlView {
public:
    static constexpr const char* ITEM = "control_answer_slot";
    static constexpr float DEFAULT_WIDTH = 310;

    SmartphoneAnswerSlotView(std::string contactID, std::shared_ptr<AnswerAsset> answer,
                             std::function<void()> relayout);

    const std::string& contactID() const { return _contactID; }
    const std::shared_ptr<AnswerAsset>& asset() const { return _asset; }

    float width() override { return _width; }
    void setWidth(float value) override;

private:
    std::string _contactID;
    std::shared_ptr<AnswerAsset> _asset;
    std::function<void()> _relayout;
    float _width = DEFAULT_WIDTH;
};

}  // namespace game
