/*
 * Runs the conversion kinds through DoConvert on real files in a temporary folder and checks the
 * outcome from outside: the returned name, the number of files left in the folder, and the beeps
 * and messages caught by a RecordingPlatform. The table-driven test pairs kinds with sources of
 * either dialect, so both accepted and refused sources are covered. A second test covers a source
 * that cannot be read.
 */
#include "script/ConvertDispatch.h"

#include "RecordingPlatform.h"
#include "ScriptFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

const char* const kRoboScriptMessage = "roboScriptのファイルでないかもしれません....";
const char* const kSimulatorMessage = "プログラミング・シミュレータのファイルでないかもしれません....";

struct Case {
    const char* name;
    ConvType kind;
    bool roboScriptSource;  // otherwise a Programming Simulator source
    const char* written;    // "" when nothing may be written
    const char* message;    // nullptr when no message may show
};

class DispatchTest : public ::testing::TestWithParam<Case> {};

TEST_P(DispatchTest, ChecksTheKindAndRunsTheConversion) {
    const Case& c = GetParam();
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    // Both dialects get the same file name, so only the text can tell them apart.
    const auto file =
        folder.Write("walk.rsf", c.roboScriptSource ? fixtures::RoboScriptWalk() : fixtures::SimulatorWalk());
    Rs2PsClass doc = Rs2PsClass::FromFile(file, DefaultOptionsFor(c.kind));
    EXPECT_EQ(DoConvert(c.kind, doc, std::nullopt), c.written);
    // The source itself counts as one entry; a non-empty expected name adds the output, which
    // lands beside it because no destination is given.
    EXPECT_EQ(folder.EntryCount(), *c.written ? 2 : 1);
    if (c.message) {
        EXPECT_EQ(platform.beeps, 1);
        // Comparing the whole list also rules out a second message.
        EXPECT_EQ(platform.messages, std::vector<std::string>{c.message});
    } else {
        EXPECT_EQ(platform.beeps, 0);
        EXPECT_TRUE(platform.messages.empty());
    }
}

// ValuesOnly accepts either dialect and keeps it, as the suffix shows: _rs for roboScript, _QW7
// for the simulator. The last three kinds give an empty name without a message.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DispatchTest,
    ::testing::Values(Case{"rs2ps_roboscript", ConvType::RoboScriptToProgramSimulator, true, "walk_QW7.rsf", nullptr},
                      Case{"rs2ps_simulator", ConvType::RoboScriptToProgramSimulator, false, "", kRoboScriptMessage},
                      Case{"ps2rs_simulator", ConvType::ProgramSimulatorToRoboScript, false, "walk_rs.rsf", nullptr},
                      Case{"ps2rs_roboscript", ConvType::ProgramSimulatorToRoboScript, true, "", kSimulatorMessage},
                      Case{"ps2bas_simulator", ConvType::ProgramSimulatorToRoboBasic, false, "walk.bas", nullptr},
                      Case{"ps2bas_roboscript", ConvType::ProgramSimulatorToRoboBasic, true, "", kSimulatorMessage},
                      Case{"values_roboscript", ConvType::ValuesOnly, true, "walk_rs.rsf", nullptr},
                      Case{"values_simulator", ConvType::ValuesOnly, false, "walk_QW7.rsf", nullptr},
                      Case{"clip2srm", ConvType::RoboBasicClipToSimRobot, true, "", nullptr},
                      Case{"srm2clip", ConvType::SimRobotToRoboBasicClip, false, "", nullptr},
                      Case{"srm2bas", ConvType::SimRobotToRoboBasic, false, "", nullptr}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Dispatch, UnreadableFileSpeaksOnlyForSimulatorKinds) {
    TempFolder folder;
    const auto missing = folder.Path() / "gone.rsf";
    // An unreadable file leaves the document at its initial kind, RoboScript, so the roboScript
    // check passes silently while the two simulator kinds report a mismatch.
    const std::pair<ConvType, int> cases[] = {
        {ConvType::RoboScriptToProgramSimulator, 0},
        {ConvType::ProgramSimulatorToRoboScript, 1},
        {ConvType::ProgramSimulatorToRoboBasic, 1},
        {ConvType::ValuesOnly, 0},
    };
    for (const auto& [kind, messages] : cases) {
        // A fresh recorder for each kind keeps the counts from adding up.
        RecordingPlatform platform;
        ScopedPlatform scope(platform);
        Rs2PsClass doc = Rs2PsClass::FromFile(missing, DefaultOptionsFor(kind));
        EXPECT_EQ(DoConvert(kind, doc, std::nullopt), "");
        EXPECT_EQ(static_cast<int>(platform.messages.size()), messages) << static_cast<int>(kind);
    }
    EXPECT_EQ(folder.EntryCount(), 0);
}

}  // namespace
}  // namespace servoloom
