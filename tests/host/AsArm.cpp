// The real program, made to believe that it runs on the ARM device.

#include "host/Run.h"

int main() {
    return host::run("ARM");
}
