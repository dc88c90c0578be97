/*
 * Opens quest windows without doubling them: a request first scans the windows list's stack, and
 * on demand its queue, for a window on the same quest, then has the injected factory build one and
 * hands it to the windows list.
 */
#include "game/view/windows/quest/QuestWindows.h"

#include "game/asset/common/cases/QuestAsset.h"
#include "game/model/windows/IWindow.h"
#include "game/model/windows/WindowsList.h"
#include "platform/core/Log.h"

namespace game {

namespace {

bool presents(const std::shared_ptr<IWindow>& window, const QuestAsset& quest) {
    const auto* questWindow = dynamic_cast<const IQuestWindow*>(window.get());
    if (!questWindow || !questWindow->questAsset()) return false;
    const QuestAsset& shown = *questWindow->questAsset();
    // Quests without an id match by address only; testing shown.id() first keeps two missing ids
    // from counting as equal.
    return &shown == &quest || (shown.id() && shown.id() == quest.id());
}

}  // namespace

QuestWindows::QuestWindows(platform::mvc::Injector& in) : _windowsList(in.getInstance<WindowsList>()) {
    if (in.hasMapping<QuestWindowFactory>()) _factory = in.getInstance<QuestWindowFactory>();
}

bool QuestWindows::windowInStack(const QuestAsset& quest, bool queueToo) const {
    for (const auto& window : _windowsList->windowsStack())
        if (presents(window, quest)) return true;
    // When this is false, a window still waiting in the queue does not count, so open() goes on to
    // add another.
    if (queueToo)
        for (const auto& window : _windowsList->windowQueue())
            if (presents(window, quest)) return true;
    return false;
}

void QuestWindows::open(const std::shared_ptr<QuestAsset>& quest, bool queueToo) {
    if (!quest || windowInStack(*quest, queueToo)) return;
    if (!_factory) {
        // The game maps the factory; a context without one (a partial test set-up) keeps
        // quests closed, and says so.
        platform::core::Log::info("QuestWindowView: no quest window factory is mapped, quest " +
                                  quest->id().value_or("") + " stays closed");
        return;
    }
    if (const auto window = _factory->createQuestWindow(quest)) _windowsList->addWindow(window);
}

}  // namespace game
