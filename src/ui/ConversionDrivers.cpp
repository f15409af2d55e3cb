/*
 * Turns each user action into a job and its outcome into messages, files or clipboard text. An
 * operation turns away a second start, marks itself busy, builds a request from the selected
 * kind's row and hands it to Run with a continuation. When the runner reports the end, JobEnded
 * calls that continuation, which reports and then calls Done, or first starts a second run. Done
 * clears the busy mark and lets the next waiting drop begin, so a path that skipped it would block
 * everything after it.
 */
#include "ui/ConversionDrivers.h"

#include "core/ShiftJis.h"
#include "core/Text.h"
#include "formats/Format.h"
#include "ui/ClipboardAccess.h"
#include "ui/FileChoosers.h"
#include "ui/JobRunner.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgressIndicator.h"
#include "ui/ReportText.h"
#include "ui/SettingsPanel.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <system_error>

namespace servoloom {

namespace {

// The file type a save chooser offers for a proposed name ("Untitled.srm"):
// the type of its extension, plain text for a name without a known one.
std::string_view TypeOfName(std::string_view name) {
    const FileTypeRow* type = FileTypeOfName(name);
    return type ? type->name : std::string_view("text");
}

// The minimum is taken as std::size_t, before the cast, so a count of 3000000000 becomes
// 2147483647 instead of a negative number.
int Clamped(std::size_t value) { return static_cast<int>(std::min<std::size_t>(value, INT_MAX)); }

}  // namespace

ConversionDrivers::ConversionDrivers(SettingsPanel& panel, FileChoosers& choosers, MessageBoxes& messages,
                                     ClipboardAccess& clipboard, ProgressIndicator& progress, JobRunner& runner)
    : mPanel(panel),
      mChoosers(choosers),
      mMessages(messages),
      mClipboard(clipboard),
      mProgress(progress),
      mRunner(runner) {
    // With mReceiver as the context object, a signal emitted on another thread is delivered on the
    // thread mReceiver lives in. The progress bar and the continuations are therefore not touched
    // from a worker thread.
    QObject::connect(&mRunner, &JobRunner::Planned, &mReceiver, [this](std::size_t total) {
        if (mShowsProgress) mProgress.SetMaximum(Clamped(total));
    });
    QObject::connect(&mRunner, &JobRunner::Progressed, &mReceiver, [this](std::size_t done) {
        if (mShowsProgress) mProgress.SetValue(Clamped(done));
    });
    QObject::connect(&mRunner, &JobRunner::Ended, &mReceiver, [this](const JobReport& report) { JobEnded(report); });
}

// mBusy covers the stretches when no job runs but the operation is unfinished: an open chooser, a
// message, or the gap between the two runs of ConvertClip.
bool ConversionDrivers::IsRunning() const { return mBusy || mRunner.IsRunning(); }

void ConversionDrivers::CancelAll() {
    // The queue is emptied before the cancel, so that the Done following the cancelled job finds
    // no drop to start. mBusy stays set until that job's continuation has run.
    mWaitingDrops.clear();
    mRunner.Cancel();
}

void ConversionDrivers::Run(JobRequest request, Then then) {
    // There is room for one continuation only, so no job may be running here. It is stored before
    // Start so that it is in place whenever the end is reported.
    mThen = std::move(then);
    mRunner.Start(std::move(request));
}

void ConversionDrivers::JobEnded(const JobReport& report) {
    // The continuation may start the next job, which brings its own.
    Then then = std::move(mThen);
    // A moved-from std::function has an unspecified value, hence the explicit reset. It must come
    // before the call, or it would erase a continuation that the call stores through Run. As a
    // local, the running continuation keeps its captures alive meanwhile.
    mThen = nullptr;
    if (then) then(report);
}

void ConversionDrivers::Done() {
    // Cleared first, because ConvertWaitingDrops starts nothing while IsRunning is true. The
    // listener is told only if no drop took over: with one still queued, it stays silent.
    mBusy = false;
    ConvertWaitingDrops();
    if (!IsRunning() && mWaitingDrops.empty() && mIdleListener) mIdleListener();
}

// Requests and continuations keep this row by address until their job has ended, so it must
// outlive the operation. A kind selected in the panel meanwhile does not change how the running
// job is reported.
const KindRow& ConversionDrivers::Row() const { return RowOf(static_cast<ConvType>(mPanel.ConvKind())); }

void ConversionDrivers::FileConvPB_Action() { DoFileConvert(std::nullopt); }

void ConversionDrivers::FolderConvPB_Action() { DoFolderConvert(std::nullopt); }

// The clip button is usable for kind 3 only, where the single-file driver
// converts the clipboard.
void ConversionDrivers::ClipConvPB_Action() { DoFileConvert(std::nullopt); }

ConvOptions ConversionDrivers::ReadOptions() const {
    ConvOptions options;
    options.mConvSpeed = mPanel.IsOn(PanelControl::SpeedCB);
    options.mMotorSpeed = ReadNumber(mPanel.State(PanelControl::SpeedEF).text);
    options.mConvDir = mPanel.IsOn(PanelControl::MotorCB);
    for (int i = 0; i < kMotorCount; ++i) options.mDir[static_cast<std::size_t>(i)] = mPanel.IsOn(Rcb(i));
    options.mMoveGroup = mPanel.State(PanelControl::MoveGroupType).value;
    options.mConvDelay = mPanel.IsOn(PanelControl::DelayCB);
    options.mDelayRatio = ReadNumber(mPanel.State(PanelControl::DelayEF).text);
    return options;
}

JobRequest ConversionDrivers::RequestFor(const KindRow& row) const {
    JobRequest request;
    request.row = &row;
    // Kinds without options convert as they always do, whatever the panel
    // was last left showing.
    request.options = row.takesOptions ? ReadOptions() : DefaultOptionsFor(row.kind);
    // This is only the default by kind; ConvertClip and DoFolderConvert set their own value
    // afterwards.
    request.outputToMemory = row.delivery == OutputDelivery::Clipboard;
    return request;
}

void ConversionDrivers::DoFileConvert(const std::optional<std::filesystem::path>& file) {
    if (IsRunning()) return;
    // Set before any chooser opens, so that a second action arriving while it is open is turned
    // away. From here on, each way out has to reach Done.
    mBusy = true;
    const KindRow& row = Row();
    if (row.source == InputSource::Clipboard) {
        // A file dropped while the clipboard is the input does not take part.
        if (!mClipboard.HasText()) {
            mMessages.Beep();
            Done();
            return;
        }
        ConvertClip(row, mClipboard.Text(), QCoreApplication::translate("servoloom::ConversionDrivers", "クリップボード"));
        return;
    }
    const std::optional<std::filesystem::path> chosen = file ? file : mChoosers.ChooseOpenFile(row.inputType);
    if (!chosen) {
        Done();
        return;
    }
    JobRequest request = RequestFor(row);
    request.inputs.push_back(JobInput::File(*chosen));
    Run(std::move(request), [this, &row](const JobReport& report) {
        ReportOne(row, report);
        Done();
    });
}

void ConversionDrivers::ConvertClip(const KindRow& row, const std::string& text, const QString& label) {
    // Converted first, so that a clip without a motion asks nothing; the
    // chosen file is then written by a second run of the same conversion.
    JobRequest request = RequestFor(row);
    request.inputs.push_back(JobInput::Text(text, label.toStdString()));
    request.outputToMemory = true;
    // A copy is needed because the original moves into the continuation for the second run, and
    // the order in which Run's arguments are evaluated is not fixed.
    JobRequest trialRequest = request;
    Run(std::move(trialRequest), [this, &row, request = std::move(request)](const JobReport& trial) mutable {
        // The emptiness test comes first, since front() on an empty vector is undefined.
        if (trial.items.empty() || !trial.items.front().converted) {
            ReportOne(row, trial);
            Done();
            return;
        }
        // A clip that converts to empty output leaves the target unset, so the operation ends
        // without a question or a message.
        const std::optional<std::filesystem::path> target =
            trial.items.front().output.empty()
                ? std::nullopt
                : mChoosers.ChooseSaveFile(TypeOfName(row.naming.proposedName), std::string(row.naming.proposedName));
        if (!target) {
            Done();
            return;
        }
        request.outputToMemory = false;
        request.output = *target;
        Run(std::move(request), [this, &row](const JobReport& report) {
            ReportOne(row, report);
            Done();
        });
    });
}

void ConversionDrivers::ReportOne(const KindRow& row, const JobReport& report) {
    if (!report.runDiagnostics.empty() && report.items.empty()) {
        ShowFailure(ReportText::RunFailure(report));
        return;
    }
    for (const JobItem& item : report.items) {
        if (!item.converted) {
            // Inputs left unconverted by a cancel are not failures; the single message at the end
            // speaks for them.
            if (report.cancelled) continue;
            ShowFailure(ReportText::Failure(item));
            continue;
        }
        // The output bytes are Shift_JIS, while the clipboard takes UTF-8.
        if (row.delivery == OutputDelivery::Clipboard) {
            // The clip is the message: nothing is shown.
            mClipboard.SetText(SjisToUtf8(item.output));
        } else if (item.written) {
            mMessages.ShowMessage(ReportText::Completion(*item.written, item.diagnostics));
        }
    }
    if (report.cancelled) mMessages.ShowMessage(QCoreApplication::translate("servoloom::ConversionDrivers", "中止しました..."));
}

void ConversionDrivers::ShowFailure(const QString& text) {
    mMessages.Beep();
    mMessages.ShowFailure(text);
}

void ConversionDrivers::DoFolderConvert(const std::optional<std::filesystem::path>& folder) {
    if (IsRunning()) return;
    mBusy = true;
    const std::optional<std::filesystem::path> chosen = folder ? folder : mChoosers.ChooseFolder();
    if (!chosen) {
        Done();
        return;
    }

    const KindRow& row = Row();
    JobRequest request = RequestFor(row);
    // A folder's results are files beside its entries, whichever kind.
    request.outputToMemory = false;
    // The folder goes in as one input; its entries are not listed here.
    request.inputs.push_back(JobInput::File(*chosen));

    mProgress.SetValue(0);
    mProgress.SetMaximum(0);
    mProgress.Show();
    // Switched on before the job starts, so that the planned total reaches the bar; until then the
    // maximum stays 0.
    mShowsProgress = true;
    Run(std::move(request), [this](const JobReport& report) {
        mShowsProgress = false;
        if (report.items.empty()) {
            mProgress.Hide();
            ShowFailure(ReportText::RunFailure(report));
        } else {
            // The bar stays at its end under the final message, which is a
            // failure's when a file was not converted (or skipped) or none was.
            if (report.converted == 0 || report.failed + report.skipped > 0) {
                // With 9 converted and 1 skipped, 0 + 1 > 0 leads here; 10 converted with none
                // failed or skipped takes the other branch.
                mMessages.Beep();
                mMessages.ShowFailure(ReportText::FolderSummary(report));
            } else {
                mMessages.ShowMessage(ReportText::FolderSummary(report));
            }
            mProgress.Hide();
        }
        Done();
    });
}

void ConversionDrivers::DoStrConvert(const std::string& text) {
    if (IsRunning()) return;
    mBusy = true;
    const KindRow& row = Row();
    if (row.source == InputSource::Clipboard) {
        ConvertClip(row, text, QCoreApplication::translate("servoloom::ConversionDrivers", "ドロップしたテキスト"));
        return;
    }
    JobRequest request = RequestFor(row);
    request.inputs.push_back(JobInput::Text(text, QCoreApplication::translate("servoloom::ConversionDrivers", "ドロップしたテキスト").toStdString()));
    // Unlike ConvertClip, this asks for the file before converting, and not at all when the result
    // stays in memory.
    if (!request.outputToMemory) {
        const std::optional<std::filesystem::path> target =
            mChoosers.ChooseSaveFile("roboscript", "Untitled.rsf");  // dropped text is a script
        if (!target) {
            Done();
            return;
        }
        request.output = *target;
    }
    Run(std::move(request), [this, &row](const JobReport& report) {
        ReportOne(row, report);
        Done();
    });
}

void ConversionDrivers::Event_DropObject(const std::vector<DropItem>& items) {
    mWaitingDrops.insert(mWaitingDrops.end(), items.begin(), items.end());
    ConvertWaitingDrops();
}

void ConversionDrivers::ConvertWaitingDrops() {
    // An item that ends at once comes back here through Done; the loop
    // below takes the next one instead of a nested loop.
    if (mConvertingDrops) return;
    mConvertingDrops = true;
    // If the first of two drops no longer exists, ConvertDrop returns without becoming busy and
    // the loop takes the second. Once that one starts a job the loop ends, and its Done comes back
    // for the rest.
    while (!IsRunning() && !mWaitingDrops.empty()) {
        // Taken out of the queue before converting, because more drops may be appended, or the
        // queue cleared, while the item is in use.
        const DropItem item = std::move(mWaitingDrops.front());
        mWaitingDrops.pop_front();
        ConvertDrop(item);
    }
    mConvertingDrops = false;
}

void ConversionDrivers::ConvertDrop(const DropItem& item) {
    if (item.file) {
        // The error_code overloads do not throw; a path that cannot be examined counts as absent
        // and is passed over silently.
        std::error_code ec;
        if (!std::filesystem::exists(*item.file, ec)) return;
        if (std::filesystem::is_directory(*item.file, ec)) {
            DoFolderConvert(item.file);
        } else {
            DoFileConvert(item.file);
        }
    } else if (!item.text.empty()) {
        DoStrConvert(item.text);
    }
}

}  // namespace servoloom
