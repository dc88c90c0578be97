#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"
#include "game/view/windows/quest/QuestWindows.h"

namespace game {

class QuestAsset;

// The window of one quest: a story quest of the case or a side quest of any sort. It
// shows over the map only and waits in the queue otherwise.
class QuestWindowView : public BaseWindowView, public IQuestWindow {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_quest.zip";
    static constexpr const char* WINDOW_NAME = "window_quest";

    explicit QuestWindowView(std::shared_ptr<QuestAsset> questAsset);

    const std::shared_ptr<QuestAsset>& questAsset() const override { return _questAsset; }
    // A child of the window's clip by name, as T; null before the clip or without it.
    template <class T>
    T* part(const std::string& name) const {
        return clipChild<T>(name);
    }

    void dispose() override;

private:
    std::shared_ptr<QuestAsset> _questAsset;
};

// The quest windows of this build.
class QuestWindowViews : public QuestWindowFactory {
public:
    std::shared_ptr<IWindow> createQuestWindow(const std::shared_ptr<QuestAsset>& quest) override {
        return std::make_shared<QuestWindowView>(quest);
    }
};

}  // namespace game
