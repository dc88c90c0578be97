#pragma once

#include <memory>

#include "game/model/cases/quest/tasks/QuestTaskBase.h"

namespace game {

class NtfPuzzleCompleted;
class NtfPuzzleReady;
class QuestTaskPuzzleAsset;

// "puzzle": done when its jigsaw puzzle is assembled; in work from the opening of the
// puzzles window on it until then.
class QuestTaskPuzzle final : public QuestTaskBase {
public:
    QuestTaskPuzzle(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    // The puzzles window leads there itself.
    void openTask() override {}

private:
    std::shared_ptr<QuestTaskPuzzleAsset> _puzzleAsset;
    std::shared_ptr<NtfPuzzleCompleted> _ntfCompleted;
    std::shared_ptr<NtfPuzzleReady> _ntfReady;
    platform::mvc::ScopedConnection _onCompleted;
    platform::mvc::ScopedConnection _onReady;
};

}  // namespace game
