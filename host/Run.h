#pragma once

#include <string_view>

namespace host {

/// Runs Inkwell on the real screen until it quits, and gives the process's exit status. A failure
/// is told in one line on standard error.
int run(std::string_view cpuArchitecture);

}  // namespace host
