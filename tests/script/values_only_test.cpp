#include "script/ConvertDispatch.h"

#include "RecordingPlatform.h"
#include "ScriptFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

ConvOptions AllOff() {
    ConvOptions options = DefaultOptionsFor(ConvType::ValuesOnly);
    options.mConvSpeed = false;
    options.mConvDir = false;
    options.mConvDelay = false;
    return options;
}

const std::string kMark = fixtures::EndMark();

TEST(ValuesOnly, RoboScriptStaysRoboScriptWithEverythingOff) {
    TempFolder folder;
    const auto file = folder.Write("w.rsf", "This is roboScript file\nDo not edit this contents !" + kMark +
                                                "'w.rsf\nMOVE24  100,76,  145,\nSPEED 5\nDELAY 10\n");
    Rs2PsClass doc = Rs2PsClass::FromFile(file, AllOff());
    ASSERT_EQ(DoConvert(ConvType::ValuesOnly, doc, std::nullopt), "w_rs.rsf");
    EXPECT_EQ(folder.Read("w_rs.rsf"), "This is roboScript file\r\nDo not edit this contents !" + kMark +
                                           "'w.rsf\rMOVE24  100,   76,  145,     ,\rSPEED 5\rDELAY 10\r\r");
}

TEST(ValuesOnly, RoboScriptMoveValuesMatchTheirMotors) {
    // Motor 0 is the value right after the head: inverting motor 0 turns
    // 30 into 170 and leaves motor 1 alone. The empty field after the last
    // comma is motor 2, right-aligned like any other value.
    ConvOptions options = AllOff();
    options.mConvDir = true;
    options.mDir = MotorSwitches{};
    options.mDir[0] = true;
    options.mConvSpeed = true;
    options.mConvDelay = true;
    Rs2PsClass doc = Rs2PsClass::FromText(
        "This is roboScript file\r\nDo not edit this contents !\r\n'm.rsf\rMOVE24   30,   40,\rSPEED 3\rDELAY 10\r",
        options);
    TempFolder folder;
    ASSERT_EQ(doc.DoConvMotor(folder.Path() / "m_rs.rsf"), "m_rs.rsf");
    EXPECT_EQ(folder.Read("m_rs.rsf"), "This is roboScript file\r\nDo not edit this contents !" + kMark +
                                           "'m.rsf\rMOVE24  170,   40,     ,\rSPEED 6\rDELAY 17\r\r");
}

TEST(ValuesOnly, SimulatorStaysSimulatorWithEverythingOff) {
    TempFolder folder;
    const auto file = folder.Write(
        "s.rsf", "This is roboScripts file!\r\nDo not edit this contents!\r\nMOVE G24, 100, ?,50\r\nDELAY 5\r\n");
    Rs2PsClass doc = Rs2PsClass::FromFile(file, AllOff());
    ASSERT_EQ(DoConvert(ConvType::ValuesOnly, doc, std::nullopt), "s_QW7.rsf");
    EXPECT_EQ(folder.Read("s_QW7.rsf"),
              "This is roboScripts file!\r\nDo not edit this contents!\r\nMOVE G24,100,100,50,\r\nWAIT 5\r\n\r\n");
}

TEST(ValuesOnly, NeitherDialectBeepsAndSaysSo) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    const auto file = folder.Write("x.rsf", "MOVE G24,100,\r\n");
    Rs2PsClass doc = Rs2PsClass::FromFile(file, AllOff());
    EXPECT_EQ(DoConvert(ConvType::ValuesOnly, doc, std::nullopt), "");
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"rsfファイルでないようです..."});
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(ValuesOnly, UnreadableFileWritesNothingSilently) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    Rs2PsClass doc = Rs2PsClass::FromFile(folder.Path() / "missing.rsf", AllOff());
    EXPECT_EQ(DoConvert(ConvType::ValuesOnly, doc, std::nullopt), "");
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(folder.EntryCount(), 0);
}

}  // namespace
}  // namespace servoloom
