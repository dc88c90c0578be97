#pragma once

#include <memory>
#include <typeinfo>

namespace platform::controls {

// One entry of a list's data: a shared object of any type, known again by identity.
// `as<T>()` answers the object only when it is a T, so a renderer never misreads data.
class ListItem {
public:
    ListItem() = default;
    template <class T>
    ListItem(std::shared_ptr<T> object)  // NOLINT: entries are made from objects as they are
        : _object(std::move(object)), _type(&typeid(T)) {}

    template <class T>
    std::shared_ptr<T> as() const {
        if (!_object || *_type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(_object);
    }
    const void* get() const { return _object.get(); }
    explicit operator bool() const { return static_cast<bool>(_object); }
    bool operator==(const ListItem& other) const { return _object == other._object; }

private:
    std::shared_ptr<void> _object;
    const std::type_info* _type = &typeid(void);
};

}  // namespace platform::controls
