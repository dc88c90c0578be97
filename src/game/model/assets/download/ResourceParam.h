#pragma once

#include <optional>
#include <string>

#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/TaskType.h"
#include "platform/core/Value.h"

namespace game {

// One request of a consumer, read-only once made: the URL as written (relative to the
// task type's data root, an "app:/" address, or an embedded name beginning with "@";
// it may hold templates), the kind of resource, the key under which the consumer gets
// the item (the URL as written when none), whether it loads in the background, whether
// a UI pack's clip is shared (read by the control mediator, not by the loader), the
// source (PLATFORM when none is given), and the data for the task factory (the bytes
// that a store request writes).
class ResourceParam {
public:
    using Value = platform::core::Value;

    ResourceParam(std::string url, const ResourceType& type, std::optional<std::string> alias = std::nullopt,
                  bool loadInBackground = false, bool oneForAll = true, const TaskType* taskType = nullptr,
                  Value data = Value::null())
        : _url(std::move(url)),
          _type(&type),
          _alias(std::move(alias)),
          _loadInBackground(loadInBackground),
          _oneForAll(oneForAll),
          _taskType(taskType ? taskType : &TaskType::PLATFORM),
          _data(std::move(data)) {}

    const std::string& url() const { return _url; }
    const ResourceType& type() const { return *_type; }
    const std::optional<std::string>& alias() const { return _alias; }
    bool loadInBackground() const { return _loadInBackground; }
    bool oneForAll() const { return _oneForAll; }
    const TaskType& taskType() const { return *_taskType; }
    const Value& data() const { return _data; }

private:
    std::string _url;
    const ResourceType* _type;
    std::optional<std::string> _alias;
    bool _loadInBackground;
    bool _oneForAll;
    const TaskType* _taskType;
    Value _data;
};

// A request whose data is a text, carried as its UTF-8 bytes (no length, no byte-order
// mark): a store request writes a text file with it.
class XMLResourceParam : public ResourceParam {
public:
    XMLResourceParam(std::string url, const ResourceType& type,
                     std::optional<std::string> alias = std::nullopt, bool loadInBackground = false,
                     bool oneForAll = true, const TaskType* taskType = nullptr, const std::string& text = {})
        : ResourceParam(std::move(url), type, std::move(alias), loadInBackground, oneForAll, taskType,
                        Value::bytes(Value::Bytes(text.begin(), text.end()))) {}
};

}  // namespace game
