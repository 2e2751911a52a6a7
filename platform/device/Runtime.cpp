#include "platform/device/Runtime.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(World world)
    : _world(std::move(world)), _previous(std::exchange(currentRuntime, this)) {}

Runtime::~Runtime() {
    currentRuntime = _previous;
}

Runtime& Runtime::current() {
    if (!currentRuntime) throw std::logic_error("a platform::Runtime must be made first");
    return *currentRuntime;
}

}  // namespace platform
