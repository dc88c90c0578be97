#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace game {

class QuestAsset;
class QuestTaskAsset;
class UIImage;

// The masked icon of a quest task in a row of the quest window: it draws into the row's
// image control, which holds the frame "image_bounds" and the mask picture "mask". Its
// mediator chooses the picture and keeps the textures it made.
class TaskIconView : public platform::display::Sprite {
public:
    TaskIconView(std::shared_ptr<platform::display::DisplayObjectContainer> container,
                 std::shared_ptr<QuestTaskAsset> taskAsset);

    // None once disposed, each.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<QuestTaskAsset>& taskAsset() const { return _taskAsset; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> _container;
    std::shared_ptr<QuestTaskAsset> _taskAsset;
};

// A large picture of the quest window, drawn into its image control; the load callback
// runs when a picture is in place.
class BaseImageView : public platform::display::Sprite {
public:
    using LoadCallback = std::function<void()>;

    BaseImageView(std::shared_ptr<UIImage> container, LoadCallback onLoadCallback);

    // None once disposed.
    const std::shared_ptr<UIImage>& container() const { return _container; }
    const LoadCallback& onLoadCallback() const { return _onLoadCallback; }

    void dispose() override;

private:
    std::shared_ptr<UIImage> _container;
    LoadCallback _onLoadCallback;
};

// The preview of the task a quest window presents.
class TaskImageView : public BaseImageView {
public:
    TaskImageView(std::shared_ptr<UIImage> container, std::shared_ptr<QuestTaskAsset> taskAsset,
                  LoadCallback onLoadCallback);

    const std::shared_ptr<QuestTaskAsset>& taskAsset() const { return _taskAsset; }

    void dispose() override;

private:
    std::shared_ptr<QuestTaskAsset> _taskAsset;
};

// The portrait of the character who gives a character quest.
class TaskCharacterImageView : public BaseImageView {
public:
    // The character is read from the quest's record ("" when it is no character quest).
    TaskCharacterImageView(std::shared_ptr<UIImage> container, const std::shared_ptr<QuestAsset>& quest,
                           LoadCallback onLoadCallback);

    const std::string& character() const { return _character; }

private:
    std::string _character;
};

}  // namespace game
