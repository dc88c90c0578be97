#pragma once

#include <string>

#include "game/utils/Enum.h"

namespace game {

// How a modifier's value v changes a statistic, given its base b and its current value c.
// A modifier chain applies its functions by ascending priority (the enumeration's order).
// The relative functions bear names of their own, so that every name selects one
// function: the data's "add", "sub", "multiply" and "div" are the plain ones.
class StatFunc final : public EnumOf<StatFunc> {
public:
    using Operation = double (*)(double base, double current, double value);

    static const StatFunc ADD_REL_BASE;
    static const StatFunc SUB_REL_BASE;
    static const StatFunc ADD_REL;
    static const StatFunc SUB_REL;
    static const StatFunc MUL;
    static const StatFunc DIV;
    static const StatFunc ADD;
    static const StatFunc SUB;
    static const StatFunc SET;
    static const StatFunc NONE;

    int priority() const { return order(); }
    double apply(double base, double current, double value) const { return _operation(base, current, value); }

private:
    StatFunc(std::string name, int priority, Operation operation)
        : EnumOf(std::move(name), priority), _operation(operation) {}

    Operation _operation;
};

inline const StatFunc StatFunc::ADD_REL_BASE{"addRelBase", 0,
                                             [](double b, double c, double v) { return c + b * v / 100; }};
inline const StatFunc StatFunc::SUB_REL_BASE{"subRelBase", 0,
                                             [](double b, double c, double v) { return c - b * v / 100; }};
inline const StatFunc StatFunc::ADD_REL{"addRel", 1,
                                        [](double, double c, double v) { return c + c * v / 100; }};
inline const StatFunc StatFunc::SUB_REL{"subRel", 1,
                                        [](double, double c, double v) { return c - c * v / 100; }};
inline const StatFunc StatFunc::MUL{"multiply", 2, [](double, double c, double v) { return c * v; }};
inline const StatFunc StatFunc::DIV{"div", 2, [](double, double c, double v) { return c / v; }};
inline const StatFunc StatFunc::ADD{"add", 3, [](double, double c, double v) { return c + v; }};
inline const StatFunc StatFunc::SUB{"sub", 3, [](double, double c, double v) { return c - v; }};
inline const StatFunc StatFunc::SET{"set", 4, [](double, double, double v) { return v; }};
inline const StatFunc StatFunc::NONE{"none", 10, [](double, double, double) { return 0.0; }};

}  // namespace game
