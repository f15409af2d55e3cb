#include "ui/ConversionDrivers.h"

#include "core/FolderListing.h"
#include "core/Platform.h"
#include "core/Text.h"
#include "script/ConvertDispatch.h"
#include "simrobot/SimRobotMotionClass.h"
#include "ui/ClipboardAccess.h"
#include "ui/FileChoosers.h"
#include "core/PathText.h"
#include "ui/ProgressIndicator.h"
#include "ui/SettingsPanel.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <system_error>

namespace servoloom {

namespace {

// Passes everything on to the platform in force and remembers where the
// user chose to save, so that a file that then cannot be written is named.
class SaveChoiceRecorder : public Platform {
public:
    explicit SaveChoiceRecorder(Platform& inner) : mInner(inner) {}
    void Beep() override { mInner.Beep(); }
    void ShowMessage(const std::string& utf8Text) override { mInner.ShowMessage(utf8Text); }
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override {
        mChosen = mInner.ChooseSaveFile(type, proposedName);
        return mChosen;
    }
    const std::optional<std::filesystem::path>& Chosen() const { return mChosen; }

private:
    Platform& mInner;
    std::optional<std::filesystem::path> mChosen;
};

ConvType KindOf(int value) { return static_cast<ConvType>(value); }

}  // namespace

ConversionDrivers::ConversionDrivers(SettingsPanel& panel, FileChoosers& choosers, ClipboardAccess& clipboard,
                                     ProgressIndicator& progress)
    : mPanel(panel), mChoosers(choosers), mClipboard(clipboard), mProgress(progress) {}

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

void ConversionDrivers::DoFileConvert(const std::optional<std::filesystem::path>& file) {
    const int kind = mPanel.ConvKind();
    switch (KindOf(kind)) {
    case ConvType::RoboScriptToProgramSimulator:
    case ConvType::ProgramSimulatorToRoboScript:
    case ConvType::ProgramSimulatorToRoboBasic:
    case ConvType::ValuesOnly: {
        const std::optional<std::filesystem::path> chosen = file ? file : mChoosers.ChooseOpenFile(FileType::RoboScript);
        if (!chosen) return;
        Rs2PsClass document = Rs2PsClass::FromFile(*chosen, ReadOptions());
        ShowCompletion(ConvertDocument(document, std::nullopt));
        return;
    }
    case ConvType::RoboBasicClipToSimRobot:
        ShowCompletion(DoRoboBasicToSimRobot());
        return;
    case ConvType::SimRobotToRoboBasicClip:
    case ConvType::SimRobotToRoboBasic: {
        const std::optional<std::filesystem::path> chosen = file ? file : mChoosers.ChooseOpenFile(FileType::SimRobot);
        if (!chosen) return;
        ShowCompletion(DoSimRobotConvert(*chosen, KindOf(kind) == ConvType::SimRobotToRoboBasicClip));
        return;
    }
    }
}

std::string ConversionDrivers::DoConvert(Rs2PsClass& document, const Destination& destination) {
    return servoloom::DoConvert(KindOf(mPanel.ConvKind()), document, destination);
}

std::string ConversionDrivers::ConvertDocument(Rs2PsClass& document, const Destination& destination) {
    std::string name = DoConvert(document, destination);
    // The output step names the target before it writes; a named target
    // with text to write and no result means the write itself failed.
    if (name.empty() && !document.mName.empty() && !document.mData.empty()) ReportUnwritten(document.mName);
    return name;
}

void ConversionDrivers::DoFolderConvert(const std::optional<std::filesystem::path>& folder) {
    const std::optional<std::filesystem::path> chosen = folder ? folder : mChoosers.ChooseFolder();
    if (!chosen) return;

    mProgress.SetValue(0);
    mProgress.SetMaximum(0);
    mProgress.Show();
    // Complete before the first conversion, so that the files the run
    // writes into the folder are not taken up by it.
    const std::vector<std::filesystem::path> entries = ListEntriesContaining(*chosen, ".rsf");
    const ConvOptions options = ReadOptions();
    if (entries.empty()) {
        mProgress.Hide();
        return;
    }

    const int total = static_cast<int>(std::min<std::size_t>(entries.size(), INT_MAX));
    mProgress.SetMaximum(total);
    for (int i = 0; i < total; ++i) {
        Rs2PsClass document = Rs2PsClass::FromFile(entries[static_cast<std::size_t>(i)], options);
        ConvertDocument(document, std::nullopt);
        mProgress.SetValue(i + 1);
    }
    CurrentPlatform().ShowMessage(
        QCoreApplication::translate("servoloom::ConversionDrivers", "終了しました...").toStdString());
    mProgress.Hide();
}

void ConversionDrivers::DoStrConvert(const std::string& text) {
    const std::optional<std::filesystem::path> target =
        CurrentPlatform().ChooseSaveFile(FileType::RoboScript, "Untitled.rsf");
    if (!target) return;
    Rs2PsClass document = Rs2PsClass::FromText(text, ReadOptions());
    ShowCompletion(ConvertDocument(document, target));
}

void ConversionDrivers::Event_DropObject(const std::vector<DropItem>& items) {
    for (const DropItem& item : items) {
        if (item.file) {
            std::error_code ec;
            if (!std::filesystem::exists(*item.file, ec)) continue;
            if (std::filesystem::is_directory(*item.file, ec)) {
                DoFolderConvert(item.file);
            } else {
                DoFileConvert(item.file);
            }
        } else if (!item.text.empty()) {
            DoStrConvert(item.text);
        }
    }
}

std::string ConversionDrivers::DoSimRobotConvert(const std::filesystem::path& file, bool toClipboard) {
    SimRobotMotionClass motion = SimRobotMotionClass::FromFile(file);
    const std::string clip = motion.GetRoboBasicMotionData();
    if (toClipboard) {
        mClipboard.SetText(clip);
        return {};
    }
    std::string name = motion.WriteAsRoboBasic(file, clip);
    // The program is always written beside the .srm file as LABEL.bas.
    if (name.empty()) ReportUnwritten(RemoveFirstNoCase(FileNameText(file), ".srm") + ".bas");
    return name;
}

std::string ConversionDrivers::DoRoboBasicToSimRobot() {
    if (!mClipboard.HasText()) {
        CurrentPlatform().Beep();
        return {};
    }
    SimRobotMotionClass motion = SimRobotMotionClass::FromText(mClipboard.Text());
    const std::string text = motion.GetSimRobotMotionData();
    if (text.empty()) return {};

    SaveChoiceRecorder recorder(CurrentPlatform());
    std::string name;
    {
        ScopedPlatform scope(recorder);
        name = motion.WriteAsSimRobot(text);
    }
    if (name.empty() && recorder.Chosen()) ReportUnwritten(FileNameText(*recorder.Chosen()));
    return name;
}

void ConversionDrivers::ShowCompletion(const std::string& name) {
    if (name.empty()) return;
    CurrentPlatform().ShowMessage(
        QCoreApplication::translate("servoloom::ConversionDrivers", "完成！ %1というファイル名で保存しました...")
            .arg(QString::fromStdString(name))
            .toStdString());
}

void ConversionDrivers::ReportUnwritten(const std::string& name) {
    Platform& platform = CurrentPlatform();
    platform.Beep();
    platform.ShowMessage(
        QCoreApplication::translate("servoloom::ConversionDrivers", "%1というファイル名で保存できませんでした...")
            .arg(QString::fromStdString(name))
            .toStdString());
}

}  // namespace servoloom
