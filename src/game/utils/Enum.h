#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

// The base of the string enums: a class whose values are a fixed set of constant
// instances, each with the name by which data files, the local store and the server
// refer to it, and an order for enumerations that sort their values. Values are
// compared by identity and print as their name.
//
// An enumeration derives from EnumOf<Self>; each value registers itself with its class
// when it is built, so the values must be the class's static constants:
//
//     class LocationType final : public EnumOf<LocationType> {
//     public:
//         static const LocationType PRELOAD;
//         static const LocationType MAP;
//     private:
//         using EnumOf::EnumOf;
//     };
//     inline const LocationType LocationType::PRELOAD{"preload"};
//     inline const LocationType LocationType::MAP{"map", 1};
//
//     const LocationType& map = LocationType::parse("map");             // or a MessageError
//     const LocationType* any = LocationType::parse(text, nullptr);     // or the default
//
// A constant that holds another's instance (`static const LocationType& START;` defined
// as `= PRELOAD`) is the same value and adds no entry.
class Enum {
public:
    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;

    const std::string& name() const { return _name; }
    int order() const { return _order; }
    const std::string& toString() const { return _name; }

    bool operator==(const Enum& other) const { return this == &other; }

    // The value of E named `value` (case-sensitive); a MessageError
    // "Value <value> not exists in <E>" when E has none.
    template <class E>
    static const E& parse(std::string_view value) {
        return static_cast<const E&>(find(tableOf<E>(), value));
    }
    // As above, but answers `defaultValue` (which may be null) when E has no such value.
    template <class E>
    static const E* parse(std::string_view value, const E* defaultValue) {
        const Enum* found = findOrNull(tableOf<E>(), value);
        return found ? static_cast<const E*>(found) : defaultValue;
    }

protected:
    Enum(std::type_index enumClass, std::string name, int order);
    ~Enum() = default;

private:
    struct Table {
        std::string printedName;
        // An enumeration has a few values (under twenty): a scan of their names finds one
        // sooner than hashing the name would.
        std::vector<const Enum*> values;
    };

    // The one process-wide cache: enumeration class -> its table.
    static Table& table(std::type_index enumClass);
    template <class E>
    static const Table& tableOf() {
        static const Table& cached = table(typeid(E));
        return cached;
    }
    static const Enum* findOrNull(const Table& table, std::string_view value);
    static const Enum& find(const Table& table, std::string_view value);

    std::string _name;
    int _order;
};

inline std::ostream& operator<<(std::ostream& out, const Enum& value) {
    return out << value.name();
}

// The base of one enumeration; gives it its own parse.
template <class Self>
class EnumOf : public Enum {
public:
    static const Self& parse(std::string_view value) { return Enum::parse<Self>(value); }
    static const Self* parse(std::string_view value, const Self* defaultValue) {
        return Enum::parse<Self>(value, defaultValue);
    }

protected:
    explicit EnumOf(std::string name, int order = 0) : Enum(typeid(Self), std::move(name), order) {}
};

}  // namespace game
