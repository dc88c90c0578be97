#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class CraftBlueprintItemAsset;
class CraftItem;

// The laboratories' researches: a blueprint whose ingredients have been taken starts its
// timed research, which runs on through restarts until the player takes its result. As
// the item effects, the map's laboratory pins and the laboratory's views ask for them.
class Researches {
public:
    virtual ~Researches() = default;
    // Starts the blueprint's research now, shortened by the "research_time" buffs.
    virtual void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) = 0;
    // Takes a ready research's result: the research is marked taken and goes, and its
    // blueprint's result item is credited. False, and nothing done, for a research that
    // still has time left or is not running here.
    virtual bool removeCraft(const std::shared_ptr<CraftItem>& research) = 0;
    // The milliseconds left to the running researches of the laboratory at `location`
    // (those whose blueprint asks for that location), first started first; below zero:
    // finished and not yet taken.
    virtual std::vector<double> remainingTimes(const std::string& location) const = 0;
    // The blueprints researched at `location`, in the configuration's order.
    virtual std::vector<std::shared_ptr<CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string& location) const = 0;
    // The running researches of `location`, first started first.
    virtual std::vector<std::shared_ptr<CraftItem>> getActiveResearchesForLab(
        const std::string& location) const = 0;
};

}  // namespace game
