#include "ui/JobRunner.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace servoloom {

// Hands what the job tells on the worker thread over to the runner's
// thread. Everything goes through the runner's one event queue, so the
// progress arrives in order and before the end.
class JobRunner::Relay : public JobObserver {
public:
    explicit Relay(JobRunner* runner) : mRunner(runner) {}

    void Planned(std::size_t total) override {
        QMetaObject::invokeMethod(
            mRunner, [runner = mRunner, total] { emit runner->Planned(total); }, Qt::QueuedConnection);
    }
    void Finished(std::size_t index, const JobItem&) override {
        QMetaObject::invokeMethod(
            mRunner, [runner = mRunner, done = index + 1] { emit runner->Progressed(done); }, Qt::QueuedConnection);
    }
    void Ended(JobReport report) {
        QMetaObject::invokeMethod(
            mRunner, [runner = mRunner, report = std::move(report)] { runner->Finish(report); },
            Qt::QueuedConnection);
    }

private:
    JobRunner* mRunner;
};

JobRunner::JobRunner(QObject* parent) : QObject(parent) {}

JobRunner::~JobRunner() {
    if (!mRunning) return;
    mCancel = true;
    mWorker.waitForFinished();
}

bool JobRunner::Start(JobRequest request) {
    if (mRunning) return false;
    mCancel = false;
    mRunning = true;
    emit RunningChanged(true);

    const std::atomic<bool>* cancel = &mCancel;
    mWorker = QtConcurrent::run([this, request = std::move(request), cancel] {
        Relay relay(this);
        JobReport report;
        try {
            report = RunJob(request, &relay, cancel);
        } catch (...) {
            // The job reports every failure of an input itself; what escapes
            // it is memory running out outside any one input.
            report = JobReport{};
            report.runDiagnostics.push_back(MakeDiagnostic(DiagCode::OutOfMemory));
        }
        relay.Ended(std::move(report));
    });
    return true;
}

void JobRunner::Finish(const JobReport& report) {
    mRunning = false;
    emit RunningChanged(false);
    emit Ended(report);
}

}  // namespace servoloom
