#pragma once

// One .rsf script in either dialect (roboScript or Programming Simulator)
// together with the options of one conversion run. It detects its dialect,
// converts between the dialects or recomputes values within one, and names
// its result through the caller's namer. It touches no file: the bytes come
// in, the converted text goes out.

#include "core/ConvOptions.h"
#include "core/Conversion.h"
#include "core/Diagnostic.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

enum class ScriptKind : int { Unknown = -1, RoboScript = 0, ProgramSimulator = 1 };

// Names the output for a suffix ("_QW7.rsf", ...) and returns the name as
// text. Unset: the source name without its first ".rsf", then the suffix.
using OutputNamer = std::function<std::string(std::string_view suffix)>;

class Rs2PsClass {
public:
    // The initial state: empty text, kind RoboScript, no source.
    Rs2PsClass() = default;

    // File form from a file's bytes: Shift_JIS, the first 00 00 03 read as
    // CR LF. The bytes must outlive the document: its text is decoded from
    // them a block of lines at a time whenever it is read, so a large
    // script is never held decoded. `sourceName` is the file's name as text.
    static Rs2PsClass FromBytes(std::string_view bytes, std::string sourceName, const ConvOptions& options);
    // Text form: UTF-8 script text, held in mData.
    static Rs2PsClass FromText(std::string text, const ConvOptions& options);

    // The text's lines in order, without their line ends (CR, LF or CR LF),
    // as UTF-8; the last is what follows the last line end, maybe empty.
    // Nothing for an empty text.
    void ForEachTextLine(const std::function<void(std::string_view line)>& visit) const;
    // The whole text (small scripts and tests).
    std::string Text() const;
    bool TextEmpty() const { return mFileForm ? mBytes.empty() : mData.empty(); }

    bool DoCheckProgramSimulator() const;
    bool DoCheckRoboScript() const;
    // Nothing when `kind` is this document's kind; otherwise what is wrong:
    // NotRoboScript for kind 0, NotProgramSimulator for kind 1, NotScript
    // for any other kind.
    std::optional<DiagCode> DoCheckType(int kind) const;

    static std::string ToSJIS(std::string_view utf8);
    static std::string ToUTF8(std::string_view sjis);

    // Each names its output through `namer` (setting mName) and appends the
    // converted text to `out` line by line, flushing it as it goes; nothing
    // when the document's text is empty.
    void DoConvRoboScriptToProgramSimulator(const OutputNamer& namer, SjisTextWriter& out);
    void DoConvProgramSimulatorToRoboScript(const OutputNamer& namer, SjisTextWriter& out);
    void DoConvProgramSimulatorToRoboBASIC(const OutputNamer& namer, SjisTextWriter& out);
    // By dialect: roboScript gives roboScript ("_rs.rsf"), Programming
    // Simulator gives Programming Simulator ("_QW7.rsf"); nothing for an
    // unknown text (the caller checks the kind first).
    void DoConvMotor(const OutputNamer& namer, SjisTextWriter& out);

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
    std::string mData;         // the text of the text form
    std::string_view mBytes;   // the bytes of the file form
    bool mFileForm = false;
    std::string mSourceName;  // the source file's name as text; empty for text
    std::string mName;
    int mType = 0;
    int mMoveGroup = 0;
    bool mConvDelay = false;
    double mDelayRatio = 0.0;
    // Set by DoConvMotor for a roboScript text, which it reads as
    // Programming Simulator: header lines renamed, MOVE24 heads split.
    bool mReadAsSimulator = false;

private:
    bool TextContainsNoCase(std::string_view needle) const;
    // Whether the text holds 00 00 03 of its own (beyond a file's first).
    bool TextHoldsEndMark() const;
    void StoreOptions(const ConvOptions& options);
    void Detect();
    // The output step: mName from the namer, or from the source name.
    void NameOutput(const OutputNamer& namer, std::string_view suffix);
};

}  // namespace servoloom
