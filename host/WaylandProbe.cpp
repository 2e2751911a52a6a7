#include "host/WaylandProbe.h"

#include <wayland-client.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace host {

bool waylandIsUsable() {
    // A connection handed down by the parent process can be used only once, and SDL needs it.
    if (std::getenv("WAYLAND_SOCKET")) return true;

    // Finding no compositor is not worth the complaint that the library would print.
    wl_log_set_handler_client([](const char* /*format*/, va_list /*arguments*/) {});
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(nullptr), wl_display_disconnect);
    if (!display) return false;

    const std::unique_ptr<wl_registry, decltype(&wl_registry_destroy)> registry(
        wl_display_get_registry(display.get()), wl_registry_destroy);
    const wl_registry_listener listener{
        .global =
            [](void* found, wl_registry*, uint32_t, const char* interface, uint32_t) {
                if (std::string_view(interface) == "wl_seat") *static_cast<bool*>(found) = true;
            },
        .global_remove = [](void*, wl_registry*, uint32_t) {}};
    bool hasSeat = false;
    wl_registry_add_listener(registry.get(), &listener, &hasSeat);
    wl_display_roundtrip(display.get());
    return hasSeat;
}

}  // namespace host
