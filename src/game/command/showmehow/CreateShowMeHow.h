#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class GameLocation;
class QuestTaskAsset;
class ShowMeHowState;

// A show-me-how guide was asked for a task (and the task's map location, or none): the
// laboratory's pending pointer is dropped and the guide resolves as it is injected.
class CreateShowMeHow {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<QuestTaskAsset>& task, const std::shared_ptr<GameLocation>& location);

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<ShowMeHowState> _state;
};

}  // namespace game
