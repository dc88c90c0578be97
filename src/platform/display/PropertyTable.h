#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::display {

// One numeric property of a class by name: how to read it and how to set it.
template <class T>
struct NumericProperty {
    std::string_view name;
    double (*get)(const T&);
    void (*set)(T&, double);
};

// The numeric properties of one class, a constant table that numericProperty and
// setNumericProperty look names up in, so tweens and bindings reach the same getters
// and setters. A subclass has a table of its own properties and asks its base for the
// rest; a name in no table gives nothing / false.
template <class T, size_t N>
const NumericProperty<T>* findProperty(const NumericProperty<T> (&table)[N], std::string_view name) {
    for (const NumericProperty<T>& property : table)
        if (property.name == name) return &property;
    return nullptr;
}

template <class T, size_t N>
std::optional<double> readProperty(const NumericProperty<T> (&table)[N], const T& object,
                                   std::string_view name) {
    if (const NumericProperty<T>* property = findProperty(table, name)) return property->get(object);
    return std::nullopt;
}

template <class T, size_t N>
bool writeProperty(const NumericProperty<T> (&table)[N], T& object, std::string_view name, double value) {
    const NumericProperty<T>* property = findProperty(table, name);
    if (!property) return false;
    property->set(object, value);
    return true;
}

}  // namespace platform::display
