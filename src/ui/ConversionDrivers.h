#pragma once

// The main window's drivers: they turn a chosen or dropped file, a folder,
// dropped text or the clipboard into a conversion job, read the options
// from the settings panel at the moment of conversion, run the job off the
// window's thread and tell the user what its report says. The kind table
// says where each kind's input comes from and where its output goes. The
// choosers, the message boxes, the clipboard and the progress bar are the
// small interfaces given here, so the drivers run without any dialog in
// tests.

#include "core/ConvOptions.h"
#include "core/Job.h"
#include "kinds/Kinds.h"
#include "ui/DropItem.h"

#include <QString>

#include <filesystem>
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
    // Dropped items, one after another.
    void Event_DropObject(const std::vector<DropItem>& items);

    // The settings panel's options, read afresh on every call.
    ConvOptions ReadOptions() const;
    // While a job runs nothing else starts.
    bool IsRunning() const;

private:
    const KindRow& Row() const;
    JobRequest RequestFor(const KindRow& row) const;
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
};

}  // namespace servoloom
