#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetNameIndex.h"
#include "game/asset/common/IAssetStorage.h"

namespace game {

// A configuration list: the records made from the entries under one key of a source
// object (an array, or one object standing for a list of one), in file order, with a
// name index for constant-time lookup and an optional parent list asked after it.
class AssetStorage : public IAssetStorage {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using Arguments = AssetItem::Arguments;
    // Makes one record from (scope, entry, location prefix, custom arguments); a list
    // kind that picks the record kind per entry passes a function of its own.
    using Maker = std::function<Record(const std::shared_ptr<AssetEnvironment>&, const Value&,
                                       const Location&, const Arguments&)>;

    template <class T>
    static Maker kind() {
        return [](const std::shared_ptr<AssetEnvironment>& env, const Value& entry, const Location& prefix,
                  const Arguments& args) -> Record { return std::make_shared<T>(env, entry, prefix, args); };
    }

    // A list that does not map by name allows repeated names and finds by scanning.
    AssetStorage(const std::shared_ptr<AssetEnvironment>& env, const Value& source, const std::string& tag,
                 const Maker& maker, const Location& locationPrefix = {},
                 std::shared_ptr<AssetStorage> parent = nullptr, const Arguments& customArgs = Value(),
                 bool mapItemsByName = true);

    bool mapItemsByName() const { return _mapItemsByName; }

    bool exists(const std::string& name) const override;
    std::vector<Record> list() const override;
    std::vector<std::optional<std::string>> namesList() const override;
    void enumerate(const std::function<void(const Record&, size_t)>& handler) const override;
    size_t size() const override { return _records.size(); }
    bool empty() const override { return _records.empty(); }
    // Appends each record whose name `get` does not find here or in a parent.
    void addArray(const std::vector<Record>& records) override;
    void destroy() override;

    // "[AssetStorage <key>]", as failures name the list.
    std::string toString() const;

protected:
    Record get(const std::string& name) const;
    Record getAt(size_t index) const;
    Record first() const;
    // Fails when the own index already holds the record's name.
    void append(Record record);

    template <class T>
    std::shared_ptr<T> getAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(get(name));
    }

private:
    std::string _tag;
    std::shared_ptr<AssetStorage> _parent;
    bool _mapItemsByName;
    std::vector<Record> _records;
    // The position in _records of each named record.
    AssetNameIndex _byName;
};

}  // namespace game
