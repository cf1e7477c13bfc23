/*
 * Carries a signal from its handler to the event loop through a pipe: the handler writes the
 * signal number as one byte, the notifier wakes drain, and drain emits received.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace lexaro::platform {
namespace {

// Global because a signal handler gets no object to work on.
std::array<int, 2> pipeEnds{-1, -1};  // [0] read by the event loop, [1] written by the handler
constexpr std::array<int, 2> kSignals{SIGTERM, SIGHUP};

extern "C" void onTerminationSignal(int signalNumber) {
    // The handler may interrupt code that is about to read errno, which write can change.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &byte, 1);  // async-signal-safe
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking ends keep the handler from hanging on a full pipe and let drain stop at an
    // empty one.
    if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // without a pipe, the default stays
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals) sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    // The default action returns before the pipe closes, so no handler writes to a closed
    // descriptor.
    for (int signalNumber : kSignals) std::signal(signalNumber, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds = {-1, -1};
}

void TerminationSignals::drain() {
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) emit received(byte);
}

}  // namespace lexaro::platform
