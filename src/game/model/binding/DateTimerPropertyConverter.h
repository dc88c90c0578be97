#pragma once

#include <string>

#include "game/model/binding/TimePropertyConverter.h"

namespace game {

// Milliseconds as the separate digits of a timer whose digits sit in cells: the form
// picks which digits, with blanks between them. For 01:02:05 the default form gives
// «0  1   0  2  0  5», the hour form «0  1», and "seconds" gives "05".
class DateTimerPropertyConverter : public TimePropertyConverter {
public:
    static inline const std::string COLLECTION_TIMER_HOURS = "collection_timer_hours";
    static inline const std::string COLLECTION_TIMER_MINUTES = "collection_timer_minutes";
    static inline const std::string COLLECTION_TIMER_SECONDS = "collection_timer_seconds";
    static inline const std::string SECONDS = "seconds";

    explicit DateTimerPropertyConverter(std::string form = "", Formatter formatter = {},
                                        std::shared_ptr<const PropertyConverter> converter = {});

    const std::string& form() const { return _form; }

protected:
    std::string format(double ms) const override;

private:
    static std::string pick(const std::string& form, int64_t h, int64_t m, int64_t s);

    std::string _form;
};

}  // namespace game
