/*
 * Carries what a mediator needs to draw a task picture: the target control and the task or
 * character it is about. The views draw nothing into the control themselves. They share its
 * ownership and let go of it on disposal, which the mediators test before drawing.
 */
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/sideQuests/CharacterQuestAsset.h"
#include "game/asset/uiElements/UIImage.h"

namespace game {

TaskIconView::TaskIconView(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                           std::shared_ptr<QuestTaskAsset> taskAsset)
    : _container(std::move(container)), _taskAsset(std::move(taskAsset)) {}

void TaskIconView::dispose() {
    _container.reset();
    _taskAsset.reset();
    Sprite::dispose();
}

BaseImageView::BaseImageView(std::shared_ptr<UIImage> container, LoadCallback onLoadCallback)
    : _container(std::move(container)), _onLoadCallback(std::move(onLoadCallback)) {}

// The load callback is kept, so the empty container is the sign that the view is disposed.
void BaseImageView::dispose() {
    _container.reset();
    Sprite::dispose();
}

TaskImageView::TaskImageView(std::shared_ptr<UIImage> container, std::shared_ptr<QuestTaskAsset> taskAsset,
                             LoadCallback onLoadCallback)
    : BaseImageView(std::move(container), std::move(onLoadCallback)), _taskAsset(std::move(taskAsset)) {}

void TaskImageView::dispose() {
    _taskAsset.reset();
    BaseImageView::dispose();
}

TaskCharacterImageView::TaskCharacterImageView(std::shared_ptr<UIImage> container,
                                               const std::shared_ptr<QuestAsset>& quest,
                                               LoadCallback onLoadCallback)
    : BaseImageView(std::move(container), std::move(onLoadCallback)) {
    // Only the character's name is copied and the quest itself is not kept. A null quest, one of
    // another kind or one without a character leaves the name empty.
    if (const auto* character = dynamic_cast<const CharacterQuestAsset*>(quest.get()))
        _character = character->character().value_or("");
}

}  // namespace game
