#pragma once

// Runs one conversion job on a worker thread while the window's event loop
// goes on, so that the window repaints, shows progress and takes a click on
// Cancel. Start returns at once. The job tells its progress and its end
// through callbacks on the worker thread; the runner turns each into a
// signal emitted on its own (the window's) thread, in the order the job
// told them, and whoever started the job goes on in a slot. Only the job
// leaves the window's thread: choosers and message boxes stay on it.

#include "core/Job.h"

#include <QFuture>
#include <QObject>

#include <atomic>
#include <cstddef>

namespace servoloom {

class JobRunner : public QObject {
    Q_OBJECT

public:
    explicit JobRunner(QObject* parent = nullptr);
    // A job still running is cancelled and waited for: it reports to this
    // object.
    ~JobRunner() override;

    // Starts `request` and returns; Ended follows when the job has ended.
    // Not re-entrant: while a job runs it starts nothing and returns false.
    bool Start(JobRequest request);
    bool IsRunning() const { return mRunning; }
    // Asks the running job to stop; the inputs it has not started are
    // reported as cancelled.
    void Cancel() { mCancel = true; }

signals:
    // True as a job starts; false when it has ended, just before Ended.
    void RunningChanged(bool running);
    // How many inputs the job will convert, once it knows.
    void Planned(std::size_t total);
    // How many inputs it has done so far.
    void Progressed(std::size_t done);
    // The job's report; nothing of the job follows it.
    void Ended(const servoloom::JobReport& report);

private:
    class Relay;
    void Finish(const JobReport& report);

    std::atomic<bool> mCancel{false};
    bool mRunning = false;
    QFuture<void> mWorker;
};

}  // namespace servoloom
