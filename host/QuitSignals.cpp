/*
 * Receives the quit signals with `sigwait`, which needs them blocked in every thread. `hold`
 * blocks them in the calling thread, and threads started from it later inherit that.
 */
#include "host/QuitSignals.h"

#include <pthread.h>

#include <csignal>
#include <utility>

namespace host {
namespace {

sigset_t quitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void QuitSignals::hold() {
    const sigset_t signals = quitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::QuitSignals(std::function<void()> onSignal)
    : _waiter([onSignal = std::move(onSignal)](const std::stop_token& stop) {
          const sigset_t signals = quitSignals();
          int received = 0;
          sigwait(&signals, &received);
          if (!stop.stop_requested()) onSignal();
      }) {}

QuitSignals::~QuitSignals() {
    // The stop must be requested before the signal is sent: the thread wakes from `sigwait`, sees
    // the request and skips `onSignal`. The `jthread` member then joins it.
    _waiter.request_stop();
    pthread_kill(_waiter.native_handle(), SIGINT);
}

}  // namespace host
