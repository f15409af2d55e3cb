#pragma once

// Stand-ins for the choosers, the message boxes, the clipboard and the
// progress bar, and the script and motion files the driver tests convert.

#include "ui/ClipboardAccess.h"
#include "ui/FileChoosers.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgressIndicator.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom::fakes {

// Answers choosers from prepared queues (an empty queue cancels) and
// records what was asked.
class ScriptedChoosers : public FileChoosers {
public:
    std::optional<std::filesystem::path> ChooseOpenFile(std::string_view type) override {
        openRequests.emplace_back(type);
        return Next(openAnswers);
    }
    std::optional<std::filesystem::path> ChooseFolder() override {
        ++folderRequests;
        return Next(folderAnswers);
    }
    std::optional<std::filesystem::path> ChooseSaveFile(std::string_view type, const std::string& proposedName) override {
        saveRequests.push_back(SaveRequest{std::string(type), proposedName});
        return Next(saveAnswers);
    }

    struct SaveRequest {
        std::string type;  // the file type's name
        std::string proposedName;
    };
    std::deque<std::optional<std::filesystem::path>> openAnswers;
    std::deque<std::optional<std::filesystem::path>> folderAnswers;
    std::deque<std::optional<std::filesystem::path>> saveAnswers;
    std::vector<std::string> openRequests;  // the file types' names
    int folderRequests = 0;
    std::vector<SaveRequest> saveRequests;

private:
    static std::optional<std::filesystem::path> Next(std::deque<std::optional<std::filesystem::path>>& answers) {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Records the beeps and message texts, failures also apart; can look at
// the world when a message comes up.
class RecordingMessages : public MessageBoxes {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
    QStringList messages;
    QStringList failures;
    std::function<void(const QString&)> onMessage;

protected:
    void Show(const QString& text, MessageKind kind) override {
        messages << text;
        if (kind == MessageKind::Failure) failures << text;
        if (onMessage) onMessage(text);
    }
};

class MemoryClipboard : public ClipboardAccess {
public:
    bool HasText() const override { return !text.empty(); }
    std::string Text() const override { return text; }
    void SetText(const std::string& utf8) override {
        text = utf8;
        ++writes;
    }
    std::string text;
    int writes = 0;
};

// The progress bar's states, one entry per change.
class RecordingProgress : public ProgressIndicator {
public:
    struct State {
        bool visible = false;
        int value = 0;
        int maximum = 100;
    };
    void Show() override { Record([](State& s) { s.visible = true; }); }
    void Hide() override { Record([](State& s) { s.visible = false; }); }
    void SetValue(int value) override { Record([value](State& s) { s.value = value; }); }
    void SetMaximum(int maximum) override { Record([maximum](State& s) { s.maximum = maximum; }); }

    State now;
    std::vector<State> history;

private:
    template <typename Change>
    void Record(Change change) {
        change(now);
        history.push_back(now);
    }
};

// A roboScript file as the robot tools write it: CR LF after the first
// header line, the 00 00 03 end mark after the second, CR line ends.
inline std::string RoboScriptFile(const std::string& name) {
    return std::string("This is roboScript file\r\nDo not edit this contents !") + std::string("\0\0\x03", 3) + "'" +
           name + "\rSPEED 5\rMOVE24  100,   76,  145,   93,  100,  100,  100,   30,   80,  100,  100,  100,"
                  "  100,  170,  120,  100,  100,  100,  100,   76,  145,   93,  100,  100,\rDELAY 10\r";
}

// A Programming Simulator file.
inline std::string SimulatorFile() {
    return "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 2\r\n"
           "MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100,\r\n"
           "WAIT 17\r\n";
}

inline constexpr const char* kSimulatorHeader = "This is roboScripts file!\r\nDo not edit this contents!\r\n";

// A SimROBOT motion of two key frames: the standing pose, then a step.
inline std::string SimRobotFile() {
    return "F0 [ Body px=0.000, py=7.657, pz=0.057, rx=-90.000, ry=-0.055, rz=90.000 ] RThigh=0.000,RKnee=21.000,"
           "RShin=0.000,RAnkle1=21.000,RAnkle2=0.000,LThigh=0.000,LKnee=21.000,LShin=0.000,LAnkle1=21.000,"
           "LAnkle2=0.000,LShoulder=0.000,LUpperArm=-70.000,LArm=-20.000,RShoulder=0.000,RUpperArm=-70.000,"
           "RArm=-20.000;\r\n"
           "F26 [ Body px=1.250, py=7.657, pz=-2.500, rx=-90.000, ry=-1.055, rz=90.000 ] RThigh=3.000,RKnee=43.000,"
           "RShin=-5.000,RAnkle1=15.000,RAnkle2=5.000,LThigh=-5.000,LKnee=45.000,LShin=5.000,LAnkle1=25.000,"
           "LAnkle2=10.000,LShoulder=-10.000,LUpperArm=-60.000,LArm=-30.000,RShoulder=20.000,RUpperArm=-65.000,"
           "RArm=-15.000;\r\n";
}

// A roboBASIC motion clip as a user copies it.
inline constexpr const char* kClip =
    "SPEED 5\r\n"
    "MOVE G24, 100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100, 100, 30, 80, 100, 100, 100, 100, 76, 145, "
    "93, 100, 100\r\n"
    "WAIT\r\n"
    "MOVE G24, 100, 90, 130, 100, 100, 100, 110, 40, 90, 100, 100, 100, 90, 40, 90, 100, 100, 100, 100, 90, 130, "
    "100, 100, 100\r\n"
    "WAIT\r\n";

}  // namespace servoloom::fakes
