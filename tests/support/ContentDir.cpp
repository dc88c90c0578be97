/*
 * Returns the content path compiled in as KESTROVA_CONTENT_DIR, built once on first call.
 */
#include "support/ContentDir.h"

namespace testsupport {

const std::string& contentDir() {
    static const std::string dir = KESTROVA_CONTENT_DIR;
    return dir;
}

}  // namespace testsupport
