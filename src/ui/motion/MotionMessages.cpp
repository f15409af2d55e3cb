#include "ui/motion/MotionMessages.h"

namespace servoloom {

QString MotionMessages::FormatName(MotionFormat format) {
    switch (format) {
    case MotionFormat::RoboScript: return tr("roboScript");
    case MotionFormat::ProgramSimulator: return tr("プログラミング・シミュレータ");
    case MotionFormat::RoboBasicClip: return tr("roboBASICモーションクリップ");
    case MotionFormat::RoboBasicProgram: return tr("roboBASICプログラム");
    case MotionFormat::SimRobot: return tr("SimROBOT");
    case MotionFormat::Unknown: break;
    }
    return tr("不明な形式");
}

QString MotionMessages::Describe(const Diagnostic& d) {
    const QString detail = QString::fromStdString(d.detail);
    QString text;
    switch (d.code) {
    case DiagCode::SpeedFromVariable: text = tr("SPEEDが変数で指定されています。0（最も遅い速度）として読みます"); break;
    case DiagCode::MoveValueCount: {
        const qsizetype slash = detail.indexOf(QLatin1Char('/'));
        text = slash < 0 ? tr("MOVEの値の数がグループと違います")
                         : tr("MOVEの値が%1個あります（グループは%2個）。後のチャンネルがずれます")
                               .arg(detail.left(slash), detail.mid(slash + 1));
        break;
    }
    case DiagCode::ControlFlowIgnored:
        text = detail.isEmpty() ? tr("GOSUB・RETURN・FOR・ラベルの流れはたどりません")
                                : tr("%1：流れはたどらず、すべてのルーチンを続けて再生します").arg(detail);
        break;
    case DiagCode::DelayBelowOneFrame: text = tr("1フレームより短いDELAYは消えます"); break;
    case DiagCode::SpeedAboveFifteen: text = tr("SPEED %1は15を超えています").arg(detail); break;
    case DiagCode::NameNotALabel: text = tr("ファイル名がroboBASICのラベルになりません"); break;
    case DiagCode::StatementNotPlaced: text = tr("モーションに置けない文があります"); break;
    case DiagCode::NoSuchInput: text = tr("ファイルがありません"); break;
    case DiagCode::NotRegularFile: text = tr("通常のファイルではありません"); break;
    case DiagCode::InputTooLarge: text = tr("ファイルが大きすぎます（%1バイトまで）").arg(detail); break;
    case DiagCode::CannotRead: text = tr("ファイルを読めません"); break;
    case DiagCode::NotRoboScript: text = tr("roboScriptのファイルではありません"); break;
    case DiagCode::NotProgramSimulator: text = tr("プログラミング・シミュレータのファイルではありません"); break;
    case DiagCode::NotScript: text = tr("roboScriptのファイルでもプログラミング・シミュレータのファイルでもありません"); break;
    case DiagCode::EmptyText: text = tr("変換するものがありません"); break;
    case DiagCode::NotSimRobotName: text = tr("ファイル名に「.srm」がありません"); break;
    default: text = tr("この変換はこのファイルを受け付けません"); break;
    }
    return d.line > 0 ? tr("%1行目：%2").arg(d.line).arg(text) : text;
}

}  // namespace servoloom
