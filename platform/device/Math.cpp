/*
 * Draws from the random source in the current runtime's world, so a test can determine the values.
 */
#include "platform/device/Math.h"

#include "platform/device/Runtime.h"

double platform::Math::random() {
    return Runtime::current().world().random();
}
