#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "profile".
class UserProfileTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t level() const;
    void setLevel(int32_t value);
    int32_t experience() const;
    void setExperience(int32_t value);
    int32_t health() const;
    void setHealth(int32_t value);
    int32_t softCurrencyValue() const;
    void setSoftCurrencyValue(int32_t value);
    int32_t hardCurrencyValue() const;
    void setHardCurrencyValue(int32_t value);
    double healthTimerStartTime() const;
    void setHealthTimerStartTime(double value);
    bool needTutor() const;
    void setNeedTutor(bool value);
    double bonus_rate() const;
    void setBonus_rate(double value);
    std::string talent() const;
    void setTalent(const std::string& value);
    int32_t freeGiftsCount() const;
    void setFreeGiftsCount(int32_t value);

    // Dates, read from a stored date or milliseconds, written as milliseconds since the epoch.
    double lastOnline() const;
    void setLastOnline(double epochMs);
    double rewardDate() const;
    void setRewardDate(double epochMs);
    // The stored number when whole and within 32 bits, else 0.
    int32_t rewardDay() const;
    void setRewardDay(int32_t value);
};

}  // namespace game
