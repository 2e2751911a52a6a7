#pragma once

namespace host {

/// Whether a Wayland compositor answers and offers a seat, that is, some means of input. SDL 2.26
/// crashes while connecting to one that does not, so this must be asked first.
bool waylandIsUsable();

}  // namespace host
