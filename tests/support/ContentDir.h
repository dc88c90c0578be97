#pragma once

#include <string>

namespace testsupport {

// The demo content folder of this checkout. Only the file behind it knows the path, so the
// tests that read content compile the same in every clone and share the compile cache.
const std::string& contentDir();

}  // namespace testsupport
