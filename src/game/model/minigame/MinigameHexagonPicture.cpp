/*
 * Turns task locations into picture indices in one pass, which either ends at a task whose
 * attempts are used up or leaves the last task's picture to be kept out of the random draw.
 */
#include "game/model/minigame/MinigameHexagonPicture.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

MinigameHexagonPicture::Choice MinigameHexagonPicture::choose(
    const std::vector<Task>& tasks, const std::vector<std::string>& pictures,
    const std::function<bool(const std::string&)>& active, platform::core::Random& random) {
    const auto pictureOf = [&pictures](const std::string& location) -> std::optional<size_t> {
        const auto found = std::find(pictures.begin(), pictures.end(), location);
        if (found == pictures.end()) return std::nullopt;
        return static_cast<size_t>(found - pictures.begin());
    };
    std::optional<size_t> required;
    for (const Task& task : tasks) {
        const auto picture = pictureOf(task.location);
        if (!picture)
            throw platform::core::Error("a mini-game task asks for " + task.location +
                                        ", which has no picture");
        // With 3 attempts of 3 the choice is made here and no random number is drawn; 2 of 3 just
        // marks the picture as required.
        if (task.attempts >= task.maxAttempts) return {picture, true};
        required = picture;
    }
    std::vector<size_t> candidates;
    // An empty `required` differs from every index, so without tasks no picture is excluded.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (i != required && active(pictures[i])) candidates.push_back(i);
    if (candidates.empty()) return {required, false};
    return {candidates[static_cast<size_t>(random.range(0, static_cast<int64_t>(candidates.size()) - 1))],
            false};
}

}  // namespace game
