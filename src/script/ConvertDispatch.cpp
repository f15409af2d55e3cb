/*
 * Runs a script conversion on a loaded document, reporting a wrong dialect with a beep and a
 * message. DoConvert has the dialect checked before it passes document and destination on. A
 * refused document and an unsupported kind both give an empty string; IsScriptConversion tells the
 * latter apart beforehand.
 */
#include "script/ConvertDispatch.h"

#include "core/Platform.h"

namespace servoloom {

namespace {

// The window's and the command line's old reporting of a wrong dialect.
// It goes with DoConvert once both front ends use the job, which reports
// the diagnostic code and leaves the wording to them.
void ReportToPlatform(DiagCode code) {
    Platform& platform = CurrentPlatform();
    // Comes before the switch, so a code without a message still beeps.
    platform.Beep();
    switch (code) {
    case DiagCode::NotRoboScript:
        platform.ShowMessage("roboScriptのファイルでないかもしれません....");
        break;
    case DiagCode::NotProgramSimulator:
        platform.ShowMessage("プログラミング・シミュレータのファイルでないかもしれません....");
        break;
    case DiagCode::NotScript:
        platform.ShowMessage("rsfファイルでないようです...");
        break;
    default:
        break;
    }
}

// An Unknown document holds -1 and so fails both 0 and 1; kind 0 on a Programming Simulator script
// (1) reports NotRoboScript.
bool Check(const Rs2PsClass& document, int kind) {
    const std::optional<DiagCode> wrong = document.DoCheckType(kind);
    if (wrong) ReportToPlatform(*wrong);
    return !wrong;
}

}  // namespace

std::string DoConvert(ConvType kind, Rs2PsClass& document, const Destination& destination) {
    switch (kind) {
    case ConvType::RoboScriptToProgramSimulator:
        if (!Check(document, 0)) return {};
        return document.DoConvRoboScriptToProgramSimulator(destination);
    case ConvType::ProgramSimulatorToRoboScript:
        if (!Check(document, 1)) return {};
        return document.DoConvProgramSimulatorToRoboScript(destination);
    case ConvType::ProgramSimulatorToRoboBasic:
        if (!Check(document, 1)) return {};
        return document.DoConvProgramSimulatorToRoboBASIC(destination);
    case ConvType::ValuesOnly:
        // Either dialect will do, since DoConvMotor picks its path by Kind().
        if (document.Kind() == ScriptKind::Unknown) {
            ReportToPlatform(DiagCode::NotScript);
            return {};
        }
        return document.DoConvMotor(destination);
    case ConvType::RoboBasicClipToSimRobot:
    case ConvType::SimRobotToRoboBasicClip:
    case ConvType::SimRobotToRoboBasic:
        break;
    }
    return {};
}

bool IsScriptConversion(ConvType kind) {
    switch (kind) {
    case ConvType::RoboScriptToProgramSimulator:
    case ConvType::ProgramSimulatorToRoboScript:
    case ConvType::ProgramSimulatorToRoboBasic:
    case ConvType::ValuesOnly:
        return true;
    // A kind newly handled in DoConvert must be listed above, or it gives false here.
    default:
        return false;
    }
}

}  // namespace servoloom
