/*
 * Runs the hexagon minigame's picture choice against a table of tasks and active locations, then
 * against a task whose location has no picture. Because the choice is random, each table row is
 * drawn many times and the set of pictures seen is compared with the expected set, along with the
 * flag saying whether the task counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/model/minigame/MinigameHexagonPicture.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

using game::MinigameHexagonPicture;
using Task = MinigameHexagonPicture::Task;

namespace {

const std::vector<std::string> PICTURES = {"pier", "harbour_square", "star_garden"};

// The pictures a choice can give over many draws, and whether they count.
std::set<std::string> drawn(const std::vector<Task>& tasks, const std::set<std::string>& active,
                            bool& ready) {
    std::set<std::string> seen;
    // The fixed seed repeats the same draws on each run, so a row cannot pass one time and fail
    // the next.
    platform::core::Random random(7);
    for (int i = 0; i < 50; ++i) {
        const auto choice = MinigameHexagonPicture::choose(
            tasks, PICTURES, [&active](const std::string& l) { return active.count(l) > 0; }, random);
        // The choice holds an optional index into PICTURES; an empty one adds nothing, which is
        // how the last row ends with an empty set.
        if (choice.picture) seen.insert(PICTURES.at(*choice.picture));
        ready = choice.requiredReady;
    }
    return seen;
}

}  // namespace

TEST(MinigameHexagonPictureTest, TheTasksAttemptsDecideWhetherItsLocationIsShown) {
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        std::set<std::string> active;
        std::set<std::string> shown;
        bool ready;
    };
    const std::set<std::string> all = {"pier", "harbour_square", "star_garden"};
    // A due task overrides the active set: at attempt 2 of 2 only pier is active, yet
    // harbour_square is expected.
    for (const Case& c : std::vector<Case>{
             {"no task: any active location", {}, {"pier", "star_garden"}, {"pier", "star_garden"}, false},
             {"attempt 1 of 2: another active location",
              {{"harbour_square", 1, 2}},
              all,
              {"pier", "star_garden"},
              false},
             {"attempt 2 of 2: the task's own, counting",
              {{"harbour_square", 2, 2}},
              {"pier"},
              {"harbour_square"},
              true},
             {"the first due task decides", {{"pier", 1, 1}, {"star_garden", 1, 1}}, all, {"pier"}, true},
             {"a later task not due is the one left out",
              {{"pier", 0, 1}, {"star_garden", 0, 1}},
              all,
              {"pier", "harbour_square"},
              false},
             {"no other picture: the task's own, not counting",
              {{"harbour_square", 1, 2}},
              {"harbour_square"},
              {"harbour_square"},
              false},
             {"nothing active and no task: none", {}, {}, {}, false},
         }) {
        // Starting from the opposite of the expected value makes the later check fail unless
        // drawn() has written the flag.
        bool ready = !c.ready;
        EXPECT_EQ(drawn(c.tasks, c.active, ready), c.shown) << c.what;
        EXPECT_EQ(ready, c.ready) << c.what;
    }
}

TEST(MinigameHexagonPictureTest, ATaskAskingForALocationWithoutAPictureIsAnError) {
    platform::core::Random random;
    try {
        // Attempt 2 of 2 makes the task due, and every location counts as active, so only the
        // missing picture can cause the error.
        MinigameHexagonPicture::choose(
            {{"lighthouse", 2, 2}}, PICTURES, [](const std::string&) { return true; }, random);
        ADD_FAILURE() << "chosen";
    } catch (const platform::core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("lighthouse"), std::string::npos) << e.what();
    }
}
