#pragma once

// Runs one conversion job on a worker thread while the window's event loop
// goes on, so that the window repaints, shows progress and takes a click on
// Cancel; Run returns the job's report once the job has ended. Only the job
// leaves the window's thread: the drivers ask their choosers and show their
// messages before and after Run, on the window's thread.

#include "core/Job.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <functional>

namespace servoloom {

class JobRunner : public QObject {
    Q_OBJECT

public:
    // Told on the window's thread, in report order.
    struct Progress {
        std::function<void(std::size_t total)> planned;
        std::function<void(std::size_t done)> finished;
    };

    explicit JobRunner(QObject* parent = nullptr);
    ~JobRunner() override;

    // Runs `request` to its end. Not re-entrant: while a job runs, the
    // window offers nothing that starts another.
    JobReport Run(const JobRequest& request, const Progress& progress = {});
    bool IsRunning() const { return mRunning; }
    // Asks the running job to stop; the inputs it has not started are
    // reported as cancelled.
    void Cancel() { mCancel = true; }

signals:
    void RunningChanged(bool running);

private:
    std::atomic<bool> mCancel{false};
    bool mRunning = false;
};

}  // namespace servoloom
