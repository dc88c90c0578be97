#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/IItem.h"
#include "platform/core/Value.h"

namespace game {

class AssetEnvironment;

// A configuration record: read once, never changed. Its location is the path under
// which features keep the record's progress.
class BaseAssetItem : public virtual IItem {
public:
    explicit BaseAssetItem(std::shared_ptr<AssetEnvironment> env) : _env(std::move(env)) {}
    virtual ~BaseAssetItem() = default;

    const std::shared_ptr<AssetEnvironment>& env() const { return _env; }
    const std::optional<std::string>& id() const override { return _id; }
    // The name by which lists index the record; its id unless a kind says otherwise.
    virtual const std::optional<std::string>& name() const { return _id; }
    // A copy: texts, and null where an id was missing.
    std::vector<platform::core::Value> location() const { return _location; }

protected:
    std::shared_ptr<AssetEnvironment> _env;
    std::optional<std::string> _id;
    std::vector<platform::core::Value> _location;
};

}  // namespace game
