#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace game {

// One pack of the pack list "assetsLib.xml": its identity, the path of its zip under
// the asset server (also the key of its loaded flag, and without ".zip" the folder of
// its files in the storage folder), its version text, whether the first start needs it
// (exactly "true"; anything else defers it) and its size in bytes (0 when missing).
// Read once from its element and never changed.
class LibItem {
public:
    explicit LibItem(const pugi::xml_node& element);
    LibItem(std::string name, std::string src, std::string hash, bool needForFirstStart, double size)
        : _name(std::move(name)),
          _src(std::move(src)),
          _hash(std::move(hash)),
          _needForFirstStart(needForFirstStart),
          _size(size) {}

    const std::string& name() const { return _name; }
    const std::string& src() const { return _src; }
    const std::string& hash() const { return _hash; }
    bool needForFirstStart() const { return _needForFirstStart; }
    double size() const { return _size; }

    // Whether `src` is a path the pack may be fetched and stored under: a plain relative
    // path (PlainPath: no empty, "." or ".." step, nothing but letters, digits and
    // "._~+-", so no query, fragment, blank or control character) ending ".zip" after a name.
    bool hasSafeSrc() const { return isSafeSrc(_src); }
    static bool isSafeSrc(const std::string& src);
    // `src` up to, not including, its last "." ("packs/x.zip" is "packs/x").
    std::string folder() const;

private:
    std::string _name;
    std::string _src;
    std::string _hash;
    bool _needForFirstStart;
    double _size;
};

}  // namespace game
