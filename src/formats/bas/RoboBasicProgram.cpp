/*
 * Builds the text of a complete roboBASIC program around a motion body, in two pieces: a head that
 * runs up to the motion's label line, and a tail that closes the routine. The program sets up the
 * servos, takes the standard pose, calls the motion once, returns to the pose and ends; both
 * routines stand after END. MakeRoboBasicProgram joins the pieces with the body between them.
 */
#include "formats/bas/RoboBasicProgram.h"

#include "core/Text.h"

namespace servoloom {

namespace {
constexpr std::string_view kRule = "'================================================";
}  // namespace

RoboBasicProgramFrame MakeRoboBasicProgramFrame(std::string_view sourceName, std::string_view directionRows,
                                                std::string_view standardPoseRows, std::string_view motionLabel) {
    RoboBasicProgramFrame frame;
    std::string* p = &frame.head;
    // Captures the pointer itself by reference, so pointing p at the tail further down redirects
    // the later calls as well.
    auto line = [&p](std::string_view text) {
        p->append(text);
        p->append("\r\n");
    };
    // Made once and used for both the GOSUB and the label line, which must agree: "1walk" becomes
    // "motion1walk" in both places.
    const std::string label = RoboBasicLabel(motionLabel);
    p->append("'Convert \"");
    p->append(RoboBasicNameText(sourceName));
    line("\" with Servoloom");
    line("");
    line("PTP SETON");
    line("PTP ALLON");
    line("");
    line("'== Motor diretion setting ======================");
    // The rows bring their own CR LF, so they are appended without line().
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
    // The motion body may leave another SPEED in force, and the pose rows carry none, so it is set
    // again before the way back.
    line("SPEED 10");
    line("GOSUB standard_pose");
    // Without END, execution would run on into standard_pose and reach its RETURN with no call to
    // return to.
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
    // Ends the body's last line; a body that already ends in CR LF gets a blank line here.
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
