/*
 * Runs the program on its own thread and returns once its canvas shows. Destruction requests the
 * quit first, then the jthread joins.
 */
#include "ProgramInProcess.h"

#include <cstdlib>

#include "Picture.h"
#include "host/EventLoop.h"
#include "host/Run.h"

ProgramInProcess::ProgramInProcess(const XServer& server) {
    forgetDesktop();
    setenv("DISPLAY", server.name().c_str(), 1);
    _thread = std::jthread([] { EXPECT_EQ(host::run("x86"), EXIT_SUCCESS); });
    EXPECT_TRUE(shows(server, {5, 245}, ORANGE));
}

ProgramInProcess::~ProgramInProcess() {
    host::EventLoop::requestQuit();
}
