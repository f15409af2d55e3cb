#include "ui/JobRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>


namespace servoloom {

namespace {

// Hands the job's progress over to the window's thread. The relay object
// lives on that thread for one run; whatever it has not delivered when the
// run ends is delivered at once, and nothing reaches a finished run.
class ProgressRelay : public JobObserver {
public:
    ProgressRelay(QObject& relay, const JobRunner::Progress& progress) : mRelay(relay), mProgress(progress) {}

    void Planned(std::size_t total) override {
        if (!mProgress.planned) return;
        QMetaObject::invokeMethod(
            &mRelay, [planned = mProgress.planned, total] { planned(total); }, Qt::QueuedConnection);
    }
    void Finished(std::size_t index, const JobItem&) override {
        if (!mProgress.finished) return;
        QMetaObject::invokeMethod(
            &mRelay, [finished = mProgress.finished, done = index + 1] { finished(done); }, Qt::QueuedConnection);
    }

private:
    QObject& mRelay;
    const JobRunner::Progress& mProgress;
};

}  // namespace

JobRunner::JobRunner(QObject* parent) : QObject(parent) {}

JobRunner::~JobRunner() = default;

JobReport JobRunner::Run(const JobRequest& request, const Progress& progress) {
    mCancel = false;
    mRunning = true;
    emit RunningChanged(true);

    QObject relay;
    ProgressRelay observer(relay, progress);
    QFutureWatcher<JobReport> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<JobReport>::finished, &loop, &QEventLoop::quit);
    const std::atomic<bool>* cancel = &mCancel;
    watcher.setFuture(QtConcurrent::run([&request, &observer, cancel] { return RunJob(request, &observer, cancel); }));
    if (!watcher.isFinished()) loop.exec();
    // The application may end every event loop (Quit) while the job runs:
    // it is stopped and waited for, since it uses this frame's data.
    if (!watcher.isFinished()) {
        mCancel = true;
        watcher.waitForFinished();
    }
    QCoreApplication::sendPostedEvents(&relay, QEvent::MetaCall);

    JobReport report;
    try {
        report = watcher.result();
    } catch (...) {
        // The job reports every failure of an input itself; what escapes it
        // is memory running out outside any one input.
        report = JobReport{};
        report.runDiagnostics.push_back(MakeDiagnostic(DiagCode::OutOfMemory));
    }
    mRunning = false;
    emit RunningChanged(false);
    return report;
}

}  // namespace servoloom
