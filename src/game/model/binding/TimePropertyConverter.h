#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/model/binding/PropertyConverter.h"

namespace game {

// The base of the converters that show a number of milliseconds as a clock text. An
// optional inner converter is applied to the value first; the formatter turns three
// whole numbers into the text (each converter says which three and has its default).
class TimePropertyConverter : public PropertyConverter {
public:
    using Formatter = std::function<std::string(int64_t, int64_t, int64_t)>;

    struct Parts {
        int64_t hours = 0;
        int64_t minutes = 0;
        int64_t seconds = 0;
    };

    // Whole hours, minutes and seconds of `ms`, each cut toward zero; the parts keep the
    // sign of `ms`.
    static Parts split(double ms);

    Value convert(const Value& value) const override;
    // The text of a number of milliseconds.
    std::string text(double ms) const;

protected:
    TimePropertyConverter(Formatter formatter, std::shared_ptr<const PropertyConverter> converter,
                          bool raiseNegative);

    // The text of the milliseconds after the inner converter.
    virtual std::string format(double ms) const = 0;
    const Formatter& formatter() const { return _formatter; }

private:
    Formatter _formatter;
    std::shared_ptr<const PropertyConverter> _converter;
    bool _raiseNegative;
};

}  // namespace game
