/*
 * Runs a command as a child process, keeps what it writes in two memory files and reports how it
 * ended. The files are made before the fork, so parent and child share them and output can be read
 * while the child runs or after its end. The first successful waitpid stores the status, on which
 * all later questions and signals depend.
 */
#include "Process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::string contentsOf(int file) {
    std::string text(1 << 16, '\0');
    // pread leaves the file offset alone, which the child's writes share. At most the first 65536
    // bytes are returned, and a failed read gives an empty text.
    text.resize(std::max<ssize_t>(0, pread(file, text.data(), text.size(), 0)));
    return text;
}

[[noreturn]] void become(std::vector<std::string> command, std::vector<std::string> environment) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    forgetDesktop();
    // putenv keeps the pointer it is given, so these strings must live until the exec. They come
    // after forgetDesktop() so that a test can set a display of its own.
    for (std::string& setting : environment) putenv(setting.data());

    // The extra element stays null and ends the list for execvp.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    execvp(arguments[0], arguments.data());
    _exit(127);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void forgetDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    // On a desktop's message bus the program would speak to the real screen saver.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

Process::Process(const std::vector<std::string>& command,
                 const std::vector<std::string>& environment)
    : _output(memfd_create("output", MFD_CLOEXEC)),
      _errors(memfd_create("errors", MFD_CLOEXEC)),
      _pid(fork()) {
    if (_pid < 0) throw std::runtime_error("cannot start " + command[0]);
    if (_pid > 0) return;
    dup2(_output, STDOUT_FILENO);
    dup2(_errors, STDERR_FILENO);
    become(command, environment);
}

Process::~Process() {
    signal(SIGTERM);
    if (!exitStatus()) {
        signal(SIGKILL);
        exitStatus();
    }
    close(_output);
    close(_errors);
}

void Process::signal(int number) const {
    // Once the child has been reaped its number may belong to another process, so nothing is sent.
    if (!_status) kill(_pid, number);
}

bool Process::running() {
    int status = 0;
    if (!_status && waitpid(_pid, &status, WNOHANG) == _pid) {
        // An end by SIGTERM, which is 15, gives 143.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_status;
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return !running(); });
    return _status;
}

std::string Process::output() const {
    return contentsOf(_output);
}

std::string Process::errors() const {
    return contentsOf(_errors);
}
