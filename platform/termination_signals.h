#pragma once
// SIGTERM and SIGHUP (a logout, a closed terminal, `kill`) turned into an ordinary Qt signal,
// so the program closes the normal way and saves once, instead of dying with unsaved work.
// The handler only writes a byte to a pipe; all the work happens in the event loop.

#include <QObject>

class QSocketNotifier;

namespace lexaro::platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // One per process: installs the handlers for SIGTERM and SIGHUP.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lexaro::platform
