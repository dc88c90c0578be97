/*
 * Declares a task record that keeps a puzzle's id and can tell whether a given puzzle is the one
 * it asks for.
 */
#pragma once

#include <memory>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task completed with a puzzle.
class QuestTaskPuzzleAsset : public QuestTaskAsset {
public:
    QuestTaskPuzzleAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                         const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& puzzleID() const { return _puzzleID; }

    // The match is exact and case-sensitive; when the entry has no puzzleID, only "" matches.
    bool isValidPuzzleComplete(const std::string& name) const { return name == _puzzleID; }

private:
    std::string _puzzleID;
};

}  // namespace game
