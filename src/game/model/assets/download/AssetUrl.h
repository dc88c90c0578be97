#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/utils/DictionarySource.h"

namespace game {

// A resource address as the loader uses it. The URL is a template, expanded once against
// the environment's variables ("app:/common/x{=$scale_factor}/arrow.zip" at scale 1 names
// common/x1/arrow.zip). After expansion, an address that begins with "@" names an
// embedded asset, one that begins with "app:/" a file of the installed application, and
// any other hangs from `root` (plain concatenation: roots end with a slash). The root
// itself is not expanded. An address is immutable.
class AssetUrl {
public:
    static constexpr char EMBEDED_MARK = '@';

    AssetUrl(const std::shared_ptr<const DictionarySource>& variables, std::string root,
             const std::string& url);

    bool embeded() const;
    bool isAppDir() const;
    // The address the loader reads: embedded and application addresses as they are,
    // relative ones after the root.
    std::string fullUrl() const;
    // The expanded URL, without "app:/" for an application file.
    std::string url() const;
    const std::string& root() const { return _root; }
    // The shared atlas group of `url` ("common/task_1_1.png" is in "common_task_png",
    // "common/image.png" in "common_png"); none when no rule matches.
    std::optional<std::string> resourceGroup() const;
    std::string toString() const { return url(); }

private:
    std::string _root;
    std::string _expanded;
};

}  // namespace game
