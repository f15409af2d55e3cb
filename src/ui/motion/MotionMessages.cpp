#include "ui/motion/MotionMessages.h"

namespace servoloom {

QString MotionMessages::FormatName(MotionFormat format) {
    switch (format) {
    case MotionFormat::RoboScript: return tr("roboScript");
    case MotionFormat::ProgramSimulator: return tr("Programming Simulator");
    case MotionFormat::RoboBasicClip: return tr("roboBASIC clip");
    case MotionFormat::RoboBasicProgram: return tr("roboBASIC program");
    case MotionFormat::SimRobot: return tr("SimROBOT");
    case MotionFormat::Unknown: break;
    }
    return tr("unknown format");
}

QString MotionMessages::Describe(const Diagnostic& d) {
    const QString detail = QString::fromStdString(d.detail);
    QString text;
    switch (d.code) {
    case DiagCode::SpeedFromVariable: text = tr("SPEED is given by a variable and is read as 0, the slowest speed"); break;
    case DiagCode::MoveValueCount: {
        const qsizetype slash = detail.indexOf(QLatin1Char('/'));
        text = slash < 0 ? tr("MOVE row with the wrong number of values")
                         : tr("MOVE row with %1 values where its group has %2: later channels shift")
                               .arg(detail.left(slash), detail.mid(slash + 1));
        break;
    }
    case DiagCode::ControlFlowIgnored:
        text = detail.isEmpty() ? tr("GOSUB, RETURN, FOR or a label: control flow is not followed")
                                : tr("%1: control flow is not followed, every routine is played in a row").arg(detail);
        break;
    case DiagCode::DelayBelowOneFrame: text = tr("DELAY shorter than one frame: it vanishes"); break;
    case DiagCode::SpeedAboveFifteen: text = tr("SPEED %1 is above 15").arg(detail); break;
    case DiagCode::NameNotALabel: text = tr("The file name cannot be a roboBASIC label"); break;
    case DiagCode::StatementNotPlaced: text = tr("A statement the motion cannot place"); break;
    case DiagCode::NoSuchInput: text = tr("The file does not exist"); break;
    case DiagCode::NotRegularFile: text = tr("This is not a regular file"); break;
    case DiagCode::InputTooLarge: text = tr("The file is too large (more than %1 bytes)").arg(detail); break;
    case DiagCode::CannotRead: text = tr("The file cannot be read"); break;
    case DiagCode::NotRoboScript: text = tr("This is not a roboScript script"); break;
    case DiagCode::NotProgramSimulator: text = tr("This is not a Programming Simulator script"); break;
    case DiagCode::NotScript: text = tr("This is neither a roboScript nor a Programming Simulator script"); break;
    case DiagCode::EmptyText: text = tr("There is nothing to convert"); break;
    case DiagCode::NotSimRobotName: text = tr("The name lacks \".srm\""); break;
    default: text = tr("The conversion cannot take this file"); break;
    }
    return d.line > 0 ? tr("Line %1: %2").arg(d.line).arg(text) : text;
}

}  // namespace servoloom
