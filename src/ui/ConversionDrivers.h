#pragma once

// The main window's drivers: they turn a chosen or dropped file, a folder,
// dropped text or the clipboard into a conversion job, read the options
// from the settings panel at the moment of conversion, start the job off the
// window's thread and, when the runner says it has ended, tell the user what
// its report says. The kind table says where each kind's input comes from
// and where its output goes. The choosers, the message boxes, the clipboard
// and the progress bar are the small interfaces given here, so the drivers
// run without any dialog in tests.
//
// Each operation returns as soon as its job has started; it goes on when
// the job has ended. From the first question to the last message it is
// busy, and nothing else starts meanwhile.

#include "core/ConvOptions.h"
#include "core/Job.h"
#include "kinds/Kinds.h"
#include "ui/DropItem.h"

#include <QObject>
#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace servoloom {

class ClipboardAccess;
class FileChoosers;
class JobRunner;
class MessageBoxes;
class ProgressIndicator;
class SettingsPanel;

class ConversionDrivers {
public:
    ConversionDrivers(SettingsPanel& panel, FileChoosers& choosers, MessageBoxes& messages, ClipboardAccess& clipboard,
                      ProgressIndicator& progress, JobRunner& runner);

    // The three push buttons.
    void FileConvPB_Action();
    void FolderConvPB_Action();
    void ClipConvPB_Action();

    // One file by the selected kind; asks for it when none is given. Kind 3
    // converts the clipboard instead.
    void DoFileConvert(const std::optional<std::filesystem::path>& file);
    // Every entry of a folder whose name contains ".rsf"; asks for the
    // folder when none is given. Ends with how many were converted and
    // which were not.
    void DoFolderConvert(const std::optional<std::filesystem::path>& folder);
    // Text without a file: a script into a file the user chooses, or for
    // kind 3 a motion clip.
    void DoStrConvert(const std::string& text);
    // Dropped items, one after another: each starts when the one before it
    // has ended, messages included. Items dropped while busy wait their turn.
    void Event_DropObject(const std::vector<DropItem>& items);

    // The settings panel's options, read afresh on every call.
    ConvOptions ReadOptions() const;
    // From an operation's start to its last message; nothing else starts.
    bool IsRunning() const;
    // Drops the items still waiting and cancels the running job.
    void CancelAll();
    // Told each time the drivers have nothing more to do.
    void SetIdleListener(std::function<void()> listener) { mIdleListener = std::move(listener); }

private:
    using Then = std::function<void(const JobReport&)>;

    const KindRow& Row() const;
    JobRequest RequestFor(const KindRow& row) const;
    // Starts the job; `then` goes on with its report.
    void Run(JobRequest request, Then then);
    void JobEnded(const JobReport& report);
    // The operation has ended: the next waiting drop, if any, starts.
    void Done();
    void ConvertWaitingDrops();
    void ConvertDrop(const DropItem& item);
    // The motion clip `text` as a .srm file the user chooses.
    void ConvertClip(const KindRow& row, const std::string& text, const QString& label);
    // One input's outcome: the completion message, the clipboard, or why
    // it was not converted.
    void ReportOne(const KindRow& row, const JobReport& report);
    void ShowFailure(const QString& text);

    SettingsPanel& mPanel;
    FileChoosers& mChoosers;
    MessageBoxes& mMessages;
    ClipboardAccess& mClipboard;
    ProgressIndicator& mProgress;
    JobRunner& mRunner;
    bool mBusy = false;
    bool mShowsProgress = false;
    Then mThen;
    std::deque<DropItem> mWaitingDrops;
    bool mConvertingDrops = false;
    std::function<void()> mIdleListener;
    // The receiver of the runner's signals; it goes first, so that no signal
    // reaches drivers that are being destroyed.
    QObject mReceiver;
};

}  // namespace servoloom
