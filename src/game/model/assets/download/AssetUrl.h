#pragma once

#include <memory>
#include <string>

#include "game/utils/DictionarySource.h"

namespace game {

// A resource address as the loader uses it. The URL is a template, expanded once against
// the environment's variables ("app:/common/x{=$scale_factor}/arrow.zip" at scale 1 names
// common/x1/arrow.zip). After expansion, an address that begins with "@" names an
// embedded asset, one that begins with "app:/" a file of the installed application, and
// any other hangs from `root` (plain concatenation: roots end with a slash). The root
// itself is not expanded.
class AssetUrl {
public:
    static constexpr char EMBEDED_MARK = '@';

    AssetUrl(const std::shared_ptr<const DictionarySource>& variables, std::string root, const std::string& url);

    bool embeded() const;
    bool isAppDir() const;
    // The address the loader reads: embedded and application addresses as they are,
    // relative ones after the root.
    std::string fullUrl() const;
    // The expanded URL, without "app:/" for an application file.
    std::string url() const;
    const std::string& root() const { return _root; }
    std::string toString() const { return url(); }

private:
    std::string _root;
    std::string _expanded;
};

}  // namespace game
