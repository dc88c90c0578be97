/*
 * Declares the record of a task tied to a collection: the constructor reads the id, and
 * collectionID() returns a reference that is valid only while the record lives.
 */
#pragma once

#include <memory>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task completed with a collection.
class QuestTaskCollectionAsset : public QuestTaskAsset {
public:
    QuestTaskCollectionAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                             const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::string& collectionID() const { return _collectionID; }

private:
    std::string _collectionID;
};

}  // namespace game
