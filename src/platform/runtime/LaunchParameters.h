#pragma once

#include <map>
#include <string>

namespace platform::runtime {

// The parameters the application was started with: `--env KEY=VALUE` pairs of the
// command line, and `--data-root URL` under the empty key. The executable sets them
// once at start; the game reads them as the launcher's parameters.
class LaunchParameters {
public:
    using Table = std::map<std::string, std::string>;

    static void set(Table parameters);
    static const Table& get();
};

}  // namespace platform::runtime
