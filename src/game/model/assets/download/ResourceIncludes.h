#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class AssetEnvironment;
class AssetEnvironmentRoot;
class Environment;
class ResourceItem;
class ResourceType;

// What the XML and JSON requests share about their include files: the `root` their
// include templates know, the rendering of an entry into an address under the data
// root, and the search for a file that would wait for itself.
class ResourceIncludes {
public:
    // "" by default; "common" for an address holding "common/"; the case folder ("case_"
    // with every digit that follows, "case_12") for one holding "case_", which wins.
    static std::string rootOf(const std::string& fullUrl);

    // The scope of an item's include templates: the root scope above and one variable,
    // `root`. Templates see named values only, never the injector.
    static std::shared_ptr<AssetEnvironment> environmentFor(
        const std::string& fullUrl, const std::shared_ptr<AssetEnvironmentRoot>& parent);

    // The entry rendered and followed by `suffix`: an address relative to the data root.
    // Fails with a core::Error naming the entry when the address leaves the data root
    // (absolute, with a scheme, embedded, or climbing above it with "..").
    static std::string render(const AssetEnvironment& scope, const std::string& entry,
                              const std::string& suffix);

    // The full address the loader gives an include's relative address.
    static std::string fullUrlOf(const Environment& environment, const std::string& address);

    // The items, from `item` up through its refers, that would wait for themselves if
    // `item` included the file at `includeFullUrl` as `kind`: their full addresses from
    // `item` to the one at that address, or none when no such chain exists.
    static std::vector<std::string> cycle(const ResourceItem& item, const std::string& includeFullUrl,
                                          const ResourceType& kind);
};

}  // namespace game
