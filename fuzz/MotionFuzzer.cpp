// Any bytes read into a motion under each kind of file name, then described,
// checked against the default profile and compared with themselves.

#include "FuzzSupport.h"

#include "formats/Motion.h"
#include "formats/NotAMotion.h"
#include "motion/MotionReport.h"

#include <array>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    if (size == 0) return 0;
    // The first byte picks the name the format is told by.
    constexpr std::array<std::string_view, 5> kNames{"m.rsf", "m.srm", "m.txt", "m.bas", ""};
    const std::string_view name = kNames[data[0] % kNames.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Motion motion = ReadMotion(bytes, name);
    // Empty bytes and bytes without one statement of any format are the
    // only errors.
    const bool noMotion = bytes.empty() || IsNotAMotion(bytes, name);
    fuzz::Require(noMotion == HasError(motion.diagnostics), "only an empty input or no motion is an error");
    if (!noMotion && motion.format != MotionFormat::SimRobot) {
        fuzz::Require(!motion.frames.empty(), "a statement motion has its starting frame");
        fuzz::Require(motion.frames.front().line == 0, "the starting frame has no line");
    }
    // Every CR and LF may end a line, and a roboScript file's 00 00 03 ends
    // its second header line.
    std::size_t lines = 2;
    for (char c : bytes) lines += c == '\n' || c == '\r';
    for (const MotionFrame& frame : motion.frames) {
        fuzz::Require(frame.line >= 0 && static_cast<std::size_t>(frame.line) <= lines, "a frame's line is a line");
    }
    for (const Diagnostic& d : motion.diagnostics) {
        fuzz::Require(d.line >= 0 && static_cast<std::size_t>(d.line) <= lines, "a warning's line is a line");
    }

    const MotionInfo info = DescribeMotion(motion);
    fuzz::Require(info.frames == motion.frames.size(), "info counts every frame");
    (void)CheckMotion(motion, Profile{});
    fuzz::Require(!DiffMotions(motion, motion).Differs(0.0), "a motion does not differ from itself");
    return 0;
}
