#pragma once

#include <memory>
#include <string>

#include "game/model/cases/quest/tasks/QuestTaskRoom.h"

namespace game {

class AnomalyStack;
class NtfSetAnomalyInRoom;
class OpenedRoom;
class QuestTaskAnomalyAsset;

// "anomaly": done by meeting its anomaly in a won play valid for the task, or by the first
// such play after the player banished the anomaly from one of its rooms (remembered until
// the game closes). Each other counted play adds an attempt; from `maxAttempts` on, each
// sends the anomaly into the room for its next play.
class QuestTaskAnomaly final : public QuestTaskRoom {
public:
    QuestTaskAnomaly(std::shared_ptr<QuestAsset> questAsset, std::shared_ptr<QuestTaskAsset> taskAsset);

    void inject(platform::mvc::Injector& in) override;
    void register_() override;
    void remove() override;
    void playRoomCompleteHandler(const std::shared_ptr<PlayRoomCompleteParams>& params) override;

    bool banished() const { return _banished; }

private:
    void onSetAnomaly(const std::string& roomName, const AnomalyStack* anomaly);
    void countAttempt(const std::string& roomName);
    void finish();

    std::shared_ptr<QuestTaskAnomalyAsset> _anomalyAsset;
    std::shared_ptr<OpenedRoom> _openedRoom;
    std::shared_ptr<NtfSetAnomalyInRoom> _ntfSetAnomaly;
    bool _banished = false;
    platform::mvc::ScopedConnection _onSetAnomaly;
};

}  // namespace game
