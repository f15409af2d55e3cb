#include "formats/bas/RoboBasicProgram.h"

#include "core/Text.h"

namespace servoloom {

namespace {
constexpr std::string_view kRule = "'================================================";

bool Continues(std::string_view text, std::size_t i, std::string_view bytes) {
    return text.substr(i, bytes.size()) == bytes;
}
}  // namespace

std::string RoboBasicNameText(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) {
            out += '_';
            ++i;
        } else if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(name[i + 1]) >= 0x80) {
            out += '_';  // U+0080..U+009F
            i += 2;
        } else if (i + 3 < name.size() &&
                   ((Continues(name, i, "\xF4\x8F\xBC") && static_cast<unsigned char>(name[i + 3]) <= 0x9F) ||
                    Continues(name, i, "\xF4\x8F\xBD\xBF"))) {
            out += '_';  // a carried raw byte that is a control code
            i += 4;
        } else {
            out += name[i++];
        }
    }
    return out;
}

RoboBasicProgramFrame MakeRoboBasicProgramFrame(std::string_view sourceName, std::string_view directionRows,
                                                std::string_view standardPoseRows, std::string_view motionLabel) {
    RoboBasicProgramFrame frame;
    std::string* p = &frame.head;
    auto line = [&p](std::string_view text) {
        p->append(text);
        p->append("\r\n");
    };
    const std::string label = RoboBasicNameText(motionLabel);
    p->append("'Convert \"");
    p->append(RoboBasicNameText(sourceName));
    line("\" with Servoloom");
    line("");
    line("PTP SETON");
    line("PTP ALLON");
    line("");
    line("'== Motor diretion setting ======================");
    p->append(directionRows);
    line("");
    line("'== Motor start position read ===================");
    line("GETMOTORSET G6A,1,1,1,1,1,0");
    line("GETMOTORSET G6B,1,1,1,0,0,0");
    line("GETMOTORSET G6C,1,1,1,0,0,0");
    line("GETMOTORSET G6D,1,1,1,1,1,0");
    line("");
    line("SPEED 5");
    line("");
    line("'== Motor power on  =============================");
    line("MOTOR G24");
    line("");
    line("");
    line("GOSUB standard_pose");
    line("DELAY 1000");
    line("");
    line("'==MAIN==========================================");
    p->append("GOSUB ");
    line(label);
    line("SPEED 10");
    line("GOSUB standard_pose");
    line("END");
    line("");
    line(kRule);
    line("standard_pose:");
    p->append(standardPoseRows);
    line("WAIT");
    line("RETURN");
    line("");
    line(kRule);
    p->append(label);
    line(":");
    // The motion body goes here, followed by its own line end.
    p = &frame.tail;
    line("");
    line("RETURN");
    line("");
    line(kRule);
    return frame;
}

std::string MakeRoboBasicProgram(std::string_view sourceName, std::string_view directionRows,
                                 std::string_view standardPoseRows, std::string_view motionLabel,
                                 std::string_view motionBody) {
    const RoboBasicProgramFrame frame =
        MakeRoboBasicProgramFrame(sourceName, directionRows, standardPoseRows, motionLabel);
    std::string p;
    p.reserve(frame.head.size() + motionBody.size() + frame.tail.size());
    p += frame.head;
    p += motionBody;
    p += frame.tail;
    return p;
}

}  // namespace servoloom
