#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class IWindow;
class QuestAsset;
class WindowsList;

// A window that presents one quest: what the quest views look for on the window stack.
class IQuestWindow {
public:
    virtual ~IQuestWindow() = default;
    virtual const std::shared_ptr<QuestAsset>& questAsset() const = 0;
};

// Makes the quest window of a quest; mapped by the configuration that has the window.
class QuestWindowFactory {
public:
    virtual ~QuestWindowFactory() = default;
    virtual std::shared_ptr<IWindow> createQuestWindow(const std::shared_ptr<QuestAsset>& quest) = 0;
};

// Hands quest windows to the windows list, at most one per quest. Without a factory the
// quest window is not part of this build: the wish is said in the log and nothing opens.
class QuestWindows {
public:
    // The windows list and, where mapped, the factory of the injector.
    explicit QuestWindows(platform::mvc::Injector& in);

    // Whether a quest window of the same quest is on the window stack, or with `queueToo`
    // waits in the window queue.
    bool windowInStack(const QuestAsset& quest, bool queueToo) const;
    // A new quest window for the quest, unless one is there (see windowInStack).
    void open(const std::shared_ptr<QuestAsset>& quest, bool queueToo);

private:
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<QuestWindowFactory> _factory;
};

}  // namespace game
