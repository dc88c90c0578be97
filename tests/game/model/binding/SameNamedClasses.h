#pragma once

#include <string>
#include <vector>

namespace samenamed {

// What the binding, UI-member and post-construct tables say of a file's classes: each
// file that calls it defines classes of the same names in its anonymous namespace.
struct Declared {
    std::string targetName;
    std::vector<std::string> handlers;
    std::vector<std::string> events;
    std::string postConstructed;
};

// The classes of SameNamedClassesOther.cpp.
Declared otherFilesClasses();

}  // namespace samenamed
