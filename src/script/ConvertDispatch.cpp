#include "script/ConvertDispatch.h"

namespace servoloom {

std::string DoConvert(ConvType kind, Rs2PsClass& document, const Destination& destination) {
    switch (kind) {
    case ConvType::RoboScriptToProgramSimulator:
        if (!document.DoCheckType(0)) return {};
        return document.DoConvRoboScriptToProgramSimulator(destination);
    case ConvType::ProgramSimulatorToRoboScript:
        if (!document.DoCheckType(1)) return {};
        return document.DoConvProgramSimulatorToRoboScript(destination);
    case ConvType::ProgramSimulatorToRoboBasic:
        if (!document.DoCheckType(1)) return {};
        return document.DoConvProgramSimulatorToRoboBASIC(destination);
    case ConvType::ValuesOnly:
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
    default:
        return false;
    }
}

}  // namespace servoloom
