#pragma once

namespace game {

// How the platform's build loads its assets when the game starts.
class IAssetsLoadingStrategy {
public:
    virtual ~IAssetsLoadingStrategy() = default;
    virtual void load() = 0;
};

}  // namespace game
