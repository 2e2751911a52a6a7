/*
 * Starts the host with the processor family that the program was compiled for.
 */
#include "host/Run.h"
#include "platform/device/DeviceFacts.h"

int main() {
    return host::run(platform::BUILT_FOR);
}
