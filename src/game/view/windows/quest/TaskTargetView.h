#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class QuestAsset;
class QuestTaskAsset;

// One task of the quest window's row: the item "task_item" of the window's pack, a clip of
// its own, 120 wide in the row, with its check mark, icon and progress.
class TaskTargetView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "task_item";
    static constexpr float WIDTH = 120;

    TaskTargetView(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    const std::shared_ptr<QuestAsset>& questAsset() const { return _questAsset; }
    const std::shared_ptr<QuestTaskAsset>& taskAsset() const { return _taskAsset; }
    float width() override { return WIDTH; }
    void dispose() override;

private:
    std::shared_ptr<QuestAsset> _questAsset;
    std::shared_ptr<QuestTaskAsset> _taskAsset;
};

}  // namespace game
