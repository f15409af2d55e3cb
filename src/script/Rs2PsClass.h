#pragma once

// One .rsf script in either dialect (roboScript or Programming Simulator)
// together with the options of one conversion run. It detects its dialect,
// converts between the dialects or recomputes values within one, and names
// and writes the result beside its source or into a given destination.

#include "core/ConvOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

enum class ScriptKind : int { Unknown = -1, RoboScript = 0, ProgramSimulator = 1 };

using Destination = std::optional<std::filesystem::path>;

class Rs2PsClass {
public:
    // The initial state: empty text, kind RoboScript, no source file.
    Rs2PsClass() = default;

    // File form: the file's bytes as Shift_JIS, the first 00 00 03 turned
    // into CR LF. A file that cannot be read leaves the initial state.
    static Rs2PsClass FromFile(const std::filesystem::path& file, const ConvOptions& options);
    // File form from bytes already read from `file`.
    static Rs2PsClass FromFileBytes(const std::filesystem::path& file, std::string_view bytes,
                                    const ConvOptions& options);
    // Text form: UTF-8 script text with no source file.
    static Rs2PsClass FromText(std::string text, const ConvOptions& options);

    bool DoCheckProgramSimulator() const;
    bool DoCheckRoboScript() const;
    // True when `kind` is this document's kind; otherwise beeps, shows the
    // kind's message and returns false.
    bool DoCheckType(int kind) const;

    static std::string ToSJIS(std::string_view utf8);
    static std::string ToUTF8(std::string_view sjis);

    // Each returns the written file's name, or "" when nothing was written.
    std::string DoConvRoboScriptToProgramSimulator(const Destination& destination);
    std::string DoConvProgramSimulatorToRoboScript(const Destination& destination);
    std::string DoConvMotor(const Destination& destination);
    std::string DoConvProgramSimulatorToRoboBASIC(const Destination& destination);

    // Replaces `file` atomically with `text` (converted to Shift_JIS when
    // `sjis` is set). False when anything fails; the old file then stays.
    static bool DoWriteData(const std::filesystem::path& file, std::string_view text, bool sjis);

    // The four DIR rows and the four standard-pose MOVE rows of a roboBASIC
    // program, built from mDir.
    std::string MakeDirectionSetting() const;
    std::string MakeStandardPose() const;

    ScriptKind Kind() const { return static_cast<ScriptKind>(mType); }

    // Properties, named as the format's documentation names them.
    bool mConvSpeed = false;
    double mMotorSpeed = 0.0;
    bool mConvDir = false;
    MotorSwitches mDir{};
    std::string mData;
    std::optional<std::filesystem::path> mFile;
    std::string mName;
    int mType = 0;
    int mMoveGroup = 0;
    bool mConvDelay = false;
    double mDelayRatio = 0.0;

private:
    void StoreOptions(const ConvOptions& options);
    // The output step's first half: names the target (setting mName) or
    // returns nothing when there is no destination and no source file.
    std::optional<std::filesystem::path> ChooseTarget(const Destination& destination, std::string_view suffix);
    // The output step's last half: writes and returns mName, or "".
    std::string WriteTarget(const std::filesystem::path& target, std::string_view text);
};

}  // namespace servoloom
