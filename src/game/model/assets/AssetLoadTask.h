#pragma once

#include <functional>
#include <string>

#include "platform/core/Value.h"

namespace game {

// One file to fetch for the asset loader: started once, it ends once, on a later turn,
// with the file's bytes, or with no data and a message saying why.
class AssetLoadTask {
public:
    using Done = std::function<void(platform::core::Value bytes, const std::string& error)>;

    AssetLoadTask(std::string url, bool loadInBackground) : _url(std::move(url)), _background(loadInBackground) {}
    virtual ~AssetLoadTask() = default;

    const std::string& url() const { return _url; }
    bool loadInBackground() const { return _background; }
    virtual void start(Done done) = 0;

private:
    std::string _url;
    bool _background;
};

}  // namespace game
