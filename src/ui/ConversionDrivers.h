#pragma once

// The main window's drivers: they turn a chosen or dropped file, a folder,
// dropped text or the clipboard into conversion calls, read the options
// from the settings panel at the moment of conversion and tell the user
// the outcome. Messages, beeps and the save chooser go through the core's
// Platform; the open and folder choosers, the clipboard and the progress
// bar through the small interfaces given here, so the drivers run without
// any dialog in tests.

#include "core/ConvOptions.h"
#include "script/Rs2PsClass.h"
#include "ui/DropItem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace servoloom {

class ClipboardAccess;
class FileChoosers;
class ProgressIndicator;
class SettingsPanel;

class ConversionDrivers {
public:
    ConversionDrivers(SettingsPanel& panel, FileChoosers& choosers, ClipboardAccess& clipboard,
                      ProgressIndicator& progress);

    // The three push buttons.
    void FileConvPB_Action();
    void FolderConvPB_Action();
    void ClipConvPB_Action();

    // One file by the selected kind; asks for it when none is given.
    void DoFileConvert(const std::optional<std::filesystem::path>& file);
    // The kind's script conversion; the written file's name or "".
    std::string DoConvert(Rs2PsClass& document, const Destination& destination);
    // Every entry of a folder whose name contains ".rsf"; asks for the
    // folder when none is given.
    void DoFolderConvert(const std::optional<std::filesystem::path>& folder);
    // Text without a file, into a file the user chooses.
    void DoStrConvert(const std::string& text);
    // Dropped items, one after another.
    void Event_DropObject(const std::vector<DropItem>& items);
    // A .srm file as a roboBASIC clip on the clipboard (returns "") or as a
    // roboBASIC program beside it (returns its name, or "").
    std::string DoSimRobotConvert(const std::filesystem::path& file, bool toClipboard);
    // The roboBASIC clip on the clipboard as a .srm file the user chooses.
    std::string DoRoboBasicToSimRobot();

    // The settings panel's options, read afresh on every call.
    ConvOptions ReadOptions() const;

private:
    // DoConvert, and a message when the conversion had its text ready but
    // could not write the file.
    std::string ConvertDocument(Rs2PsClass& document, const Destination& destination);
    void ShowCompletion(const std::string& name);
    void ReportUnwritten(const std::string& name);

    SettingsPanel& mPanel;
    FileChoosers& mChoosers;
    ClipboardAccess& mClipboard;
    ProgressIndicator& mProgress;
};

}  // namespace servoloom
