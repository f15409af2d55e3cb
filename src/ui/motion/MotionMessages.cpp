/*
 * Turns a motion format or a diagnostic into translated text for the user; both functions are
 * static and keep no state.
 */
#include "ui/motion/MotionMessages.h"

#include "formats/Format.h"
#include "ui/ReportText.h"

namespace servoloom {

QString MotionMessages::FormatName(MotionFormat format) {
    switch (format) {
    case MotionFormat::RoboScript: return tr("roboScript");
    case MotionFormat::ProgramSimulator: return tr("プログラミング・シミュレータ");
    case MotionFormat::RoboBasicClip: return tr("roboBASICモーションクリップ");
    case MotionFormat::RoboBasicProgram: return tr("roboBASICプログラム");
    case MotionFormat::SimRobot: return tr("SimROBOT");
    // Unknown leaves the switch instead of returning, so it passes through the same row lookup and
    // last fallback as a format without a case.
    case MotionFormat::Unknown: break;
    }
    // A format added later is named by its row until it has words here.
    if (const FormatRow* row = FormatRowOf(format)) return QString::fromUtf8(row->name.data(), static_cast<qsizetype>(row->name.size()));
    return tr("不明な形式");
}

QString MotionMessages::Describe(const Diagnostic& d) { return ReportText::Line(d); }

}  // namespace servoloom
