#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Random;
}

namespace game {

// Which picture a hexagon game shows. The location a mini-game task asks for is shown
// once that task's attempts reached their maximum (the first such task decides), and then
// the game counts for it ("required ready"). Otherwise any active location with a picture
// but the one the last such task asks for is drawn at random; when there is none, the
// required location's picture is shown all the same, without counting.
class MinigameHexagonPicture {
public:
    struct Task {
        std::string location;
        int32_t attempts = 0;
        int32_t maxAttempts = 0;
    };
    struct Choice {
        // The index in the pictures' locations; none when there is no picture at all.
        std::optional<size_t> picture;
        bool requiredReady = false;
    };

    // `tasks` in the order of the active tasks; `pictures` the locations of the picture
    // entries. Fails with a core::Error when a task's location has no picture.
    static Choice choose(const std::vector<Task>& tasks, const std::vector<std::string>& pictures,
                         const std::function<bool(const std::string&)>& active,
                         platform::core::Random& random);
};

}  // namespace game
