#include "host/XInputProbe.h"

#include <SDL_syswm.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <memory>

namespace host {

bool xInputDelivers(SDL_Window& window, SDL_TouchID device) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(&window, &system)) return false;

    // Asking for one device that has just gone would be an X error, which ends the program.
    int count = 0;
    const std::unique_ptr<XIDeviceInfo, decltype(&XIFreeDeviceInfo)> all(
        XIQueryDevice(system.info.x11.display, XIAllDevices, &count), XIFreeDeviceInfo);
    return all && std::any_of(all.get(), all.get() + count, [&](const XIDeviceInfo& one) {
               return one.deviceid == device && one.enabled && one.use != XIFloatingSlave;
           });
}

}  // namespace host
