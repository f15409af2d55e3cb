#pragma once

// One .rsf script in either dialect (roboScript or Programming Simulator)
// together with the options of one conversion run. It detects its dialect,
// converts between the dialects or recomputes values within one, and names
// its result through the caller's namer. It touches no file: the bytes come
// in, the converted text goes out.

#include "core/ConvOptions.h"
#include "core/Conversion.h"
#include "core/Diagnostic.h"
#include "formats/Motion.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace servoloom {

// The dialect of a script: RoboScript or ProgramSimulator from the table of
// formats, Unknown for a text of neither.
using ScriptKind = MotionFormat;

// What DoCheckType finds: the document is of the dialect asked for, or
// `mismatch` says how it is not.
struct DialectCheck {
    bool matches = true;
    DiagCode mismatch = DiagCode::NotScript;  // only when it does not match
};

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
    // Text form: UTF-8 script text, held in mData. `sourceName` names where
    // the text came from, for the output's name; empty for none.
    static Rs2PsClass FromText(std::string text, const ConvOptions& options, std::string sourceName = {});

    // The text's lines in order, without their line ends (CR, LF or CR LF),
    // as UTF-8; the last is what follows the last line end, maybe empty.
    // Nothing for an empty text.
    void ForEachTextLine(const std::function<void(std::string_view line)>& visit) const;
    // The whole text (small scripts and tests).
    std::string Text() const;
    bool TextEmpty() const { return mFileForm ? mBytes.empty() : mData.empty(); }

    bool DoCheckProgramSimulator() const;
    bool DoCheckRoboScript() const;
    // Whether the document is of `dialect`; when not, NotRoboScript for
    // RoboScript, NotProgramSimulator for ProgramSimulator, NotScript for
    // anything else.
    [[nodiscard]] DialectCheck DoCheckType(ScriptKind dialect) const;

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

    ScriptKind Kind() const { return mType; }

    // The options it was built with (a conversion may raise mMotorSpeed to
    // its floor), the source's name and the output's name once a
    // conversion has chosen it.
    bool ConvSpeed() const { return mConvSpeed; }
    double MotorSpeed() const { return mMotorSpeed; }
    bool ConvDir() const { return mConvDir; }
    const MotorSwitches& Dir() const { return mDir; }
    int MoveGroup() const { return mMoveGroup; }
    bool ConvDelay() const { return mConvDelay; }
    double DelayRatio() const { return mDelayRatio; }
    const std::string& SourceName() const { return mSourceName; }
    const std::string& Name() const { return mName; }

private:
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
    ScriptKind mType = ScriptKind::RoboScript;
    int mMoveGroup = 0;
    bool mConvDelay = false;
    double mDelayRatio = 0.0;
    // Set by DoConvMotor for a roboScript text, which it reads as
    // Programming Simulator: header lines renamed, MOVE24 heads split.
    bool mReadAsSimulator = false;

    bool TextContainsNoCase(std::string_view needle) const;
    // Whether the text holds 00 00 03 of its own (beyond a file's first).
    bool TextHoldsEndMark() const;
    void StoreOptions(const ConvOptions& options);
    void Detect();
    // The output step: mName from the namer, or from the source name.
    void NameOutput(const OutputNamer& namer, std::string_view suffix);
};

}  // namespace servoloom
