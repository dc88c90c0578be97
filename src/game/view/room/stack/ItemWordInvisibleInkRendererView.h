#pragma once

#include <memory>
#include <string>

#include "game/model/room/roomMode/ICurrentPhraseState.h"
#include "game/view/room/stack/ItemWordRendererView.h"

namespace platform::core {
class Random;
}

namespace game {

// A search-list entry whose title is written in invisible ink: at first only a third of
// its letters show, in upper case; the letter updater uncovers the rest one by one. Each
// drawing starts from a fresh first form. It keeps a name field of its own, so the word
// renderer's pulse and name filter never reach it.
class ItemWordInvisibleInkRendererView : public ItemWordRendererView, public ICurrentPhraseState {
public:
    static constexpr double INITIAL_SHARE = 0.33;

    ItemWordInvisibleInkRendererView();
    ~ItemWordInvisibleInkRendererView() override;

    void inject(platform::mvc::Injector& in) override;

    std::string phrase() const override;
    void setNewPhrase(const std::string& text) override;
    std::string originalPhrase() const override;
    UITextField* inkField() const { return _inkField.get(); }
    void dispose() override;

protected:
    void completionStep() override;
    void drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) override;
    void titleStep() override;

private:
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<UITextField> _inkField;
};

}  // namespace game
