#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Polls until `condition` holds; false if it has not within a generous time.
bool eventually(const std::function<bool()>& condition);

/// Clears this process's environment of whatever leads to the user's own desktop.
void forgetDesktop();

/// A child process, which does not outlive this object or the test program.
class Process {
public:
    /// `environment` holds NAME=value settings. The child inherits no display.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    bool running();

    /// Waits for the end. Empty if it does not come; 128 plus its number after a fatal signal.
    std::optional<int> exitStatus();

    /// What has been written so far.
    std::string output() const;
    std::string errors() const;

private:
    int _output;
    int _errors;
    pid_t _pid;
    std::optional<int> _status;
};
