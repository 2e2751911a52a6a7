#pragma once

#include <functional>
#include <thread>

namespace host {

/// Waits for SIGINT and SIGTERM on a thread of its own. A signal handler would not do: it cannot
/// wake the event loop if it runs on another thread, or just before the loop falls asleep.
class QuitSignals {
public:
    /// Keeps the signals waiting until an instance takes them. Call it before any thread starts.
    static void hold();

    /// `onSignal` is called on that thread, for the first signal.
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    std::jthread _waiter;
};

}  // namespace host
