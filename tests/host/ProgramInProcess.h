#pragma once

#include <thread>

#include "XServer.h"

/// The whole program, up and showing, on a thread of the test's own process: there the test can
/// stand in for devices that no X server offers. Only one may live at a time.
class ProgramInProcess {
public:
    explicit ProgramInProcess(const XServer& server);
    ~ProgramInProcess();

private:
    std::jthread _thread;
};
