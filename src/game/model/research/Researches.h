#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class CraftBlueprintItemAsset;

// The laboratory's researches, as the item effects and the map's pins ask them: a
// blueprint whose ingredients have been taken starts its timed research.
class Researches {
public:
    virtual ~Researches() = default;
    virtual void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) = 0;
    // The milliseconds left to the running researches of the laboratory at `location`
    // (those whose blueprint asks for that location), first started first; below zero:
    // finished and not yet collected.
    virtual std::vector<double> remainingTimes(const std::string& location) const = 0;
};

}  // namespace game
