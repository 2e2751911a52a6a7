#include "platform/device/Runtime.h"

#include <malloc.h>

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr int SPARE_HEAP_BYTES = 4 << 20;

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(World world)
    : _world(std::move(world)), _previous(std::exchange(currentRuntime, this)) {
    // Each stroke frees tiles that the next one wants back. Left alone, the allocator hands them
    // to the system in between, and faulting them in again takes a quarter of a stroke's time.
    mallopt(M_TRIM_THRESHOLD, SPARE_HEAP_BYTES);
}

Runtime::~Runtime() {
    currentRuntime = _previous;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("a platform::Runtime must be made first");
    return *currentRuntime;
}

}  // namespace platform
