#pragma once

#include <memory>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task that asks for a piece of a puzzle.
class QuestTaskPuzzlePieceAsset : public QuestTaskAsset {
public:
    QuestTaskPuzzlePieceAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                              const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& puzzleID() const { return _puzzleID; }

private:
    std::string _puzzleID;
};

}  // namespace game
