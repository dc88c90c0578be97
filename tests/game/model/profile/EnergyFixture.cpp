/*
 * Supplies the set-up and probes shared by the energy tests: it edits the project settings text,
 * stores an earlier profile, and reads back pending cases and the running recovery period.
 * Settings and stored profile are prepared before the game starts; the other helpers act on the
 * running game.
 */
#include "EnergyFixture.h"

namespace profiletest {

EnergyFixture::EnergyFixture() = default;
EnergyFixture::~EnergyFixture() = default;

void EnergyFixture::configure(int health, int byLevel, int periodSeconds) {
    const std::string from = R"("playerProfile": {"health": 60,)";
    const size_t at = project.find(from);
    // The settings are changed as text, so this exact passage must still be in the base project;
    // if it is reworded, the test fails here.
    ASSERT_NE(at, std::string::npos);
    project.replace(at, from.size(),
                    std::string(BUFFS) + R"("playerProfile": {"health": )" + std::to_string(health) +
                        R"(, "healthByLevel": )" + std::to_string(byLevel) +
                        R"(, "healthPointRecoveryTime": )" + std::to_string(periodSeconds) + ",");
}

void EnergyFixture::TearDown() {
    // This flag is static and would otherwise carry over into the next test.
    game::ServerAPI::setPlayerReady(false);
    ProfileFixture::TearDown();
}

void EnergyFixture::ready() {
    game::ServerAPI::playerReadySignal().dispatch();
}

void EnergyFixture::storeProfile(const std::vector<std::pair<std::string, platform::core::Value>>& columns) {
    platform::core::Value me = platform::core::Value::object();
    me.set("level", 1);
    for (const auto& [column, value] : columns) me.set(column, value);
    platform::core::Value profile = platform::core::Value::object();
    profile.set("me", me);
    store()->set("profile", profile);
}

void EnergyFixture::setLevel(int level) {
    profileRecord()->setValueFromServer("level", platform::core::Value(level));
}

auto EnergyFixture::now() const -> double {
    return static_cast<double>(clock.nowMs());
}

auto EnergyFixture::caseTypes() -> std::vector<std::string> {
    std::vector<std::string> types;
    // Keeps the part before the first colon, or the whole line if there is none.
    for (const std::string& line : pendingCases()) types.push_back(line.substr(0, line.find(':')));
    return types;
}

// Gives null when no recovery period is running.
auto EnergyFixture::pendingPeriod() -> std::shared_ptr<game::GameTimerEvent> {
    const auto timer = std::static_pointer_cast<game::GameTimerImp>(in.getInstance<game::GameTimer>());
    for (const auto& event : timer->pendingEvents())
        if (event->typeEvent() == game::GameTimerImp::HEALTH_EVENT) return event;
    return nullptr;
}

}  // namespace profiletest
