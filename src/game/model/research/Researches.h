#pragma once

#include <memory>

namespace game {

class CraftBlueprintItemAsset;

// The laboratory's researches, as the item effects ask them: a blueprint whose
// ingredients have been taken starts its timed research.
class Researches {
public:
    virtual ~Researches() = default;
    virtual void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) = 0;
};

}  // namespace game
