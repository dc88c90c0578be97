/*
 * Abstract access to an ordered set of shared records, by name or by walking the whole list. A
 * record may lack a name, which is why namesList() holds optionals.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Declaring the class is enough for the shared pointers here and spares users of the interface its
// full header.
class AssetItem;

class IAssetStorage {
public:
    using Record = std::shared_ptr<AssetItem>;

    virtual ~IAssetStorage() = default;
    virtual void destroy() = 0;
    virtual bool exists(const std::string& name) const = 0;
    // `enum` of the data layer; calls handler(record, position) over `list()`.
    virtual void enumerate(const std::function<void(const Record&, size_t)>& handler) const = 0;
    virtual std::vector<Record> list() const = 0;
    virtual std::vector<std::optional<std::string>> namesList() const = 0;
    virtual size_t size() const = 0;
    virtual bool empty() const = 0;
    virtual void addArray(const std::vector<Record>& records) = 0;
};

}  // namespace game
