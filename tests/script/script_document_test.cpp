#include "script/Rs2PsClass.h"

#include "RecordingPlatform.h"
#include "ScriptFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace servoloom {
namespace {

TEST(ScriptKind, DetectedFromTheHeaderPairsAnywhereIgnoringCase) {
    struct Case {
        std::string text;
        ScriptKind expected;
    };
    const Case cases[] = {
        {"This is roboScript file\r\nDo not edit this contents !\r\n", ScriptKind::RoboScript},
        {"this is roboscript file\r\nDO NOT EDIT THIS CONTENTS !\r\n", ScriptKind::RoboScript},
        {"This is roboScripts file!\r\nDo not edit this contents!\r\n", ScriptKind::ProgramSimulator},
        {"'note\rSPEED 3\rThis is roboScripts file!\rDo not edit this contents!\r", ScriptKind::ProgramSimulator},
        {"This is roboScripts file!\nDo not edit this contents!\nThis is roboScript file\nDo not edit this contents !\n",
         ScriptKind::RoboScript},
        {"This is roboScript file\r\n", ScriptKind::Unknown},
        {"Do not edit this contents!\r\n", ScriptKind::Unknown},
        {"", ScriptKind::Unknown},
        {"MOVE G24,100,", ScriptKind::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Rs2PsClass::FromText(c.text, ConvOptions{}).Kind(), c.expected) << c.text;
}

TEST(ScriptDocument, FileFormReplacesOnlyTheFirstEndMark) {
    TempFolder folder;
    const std::string mark = fixtures::EndMark();
    const auto file = folder.Write("two.rsf", "This is roboScript file\r\nDo not edit this contents !" + mark +
                                                  "'two.rsf\r" + fixtures::kWalkCommentSjis + mark + "x\r");
    const Rs2PsClass doc = Rs2PsClass::FromFile(file, ConvOptions{});
    EXPECT_EQ(doc.mData, "This is roboScript file\r\nDo not edit this contents !\r\n'two.rsf\r" +
                             fixtures::kWalkCommentUtf8 + mark + "x\r");
    EXPECT_EQ(doc.Kind(), ScriptKind::RoboScript);
    ASSERT_TRUE(doc.mFile.has_value());
    EXPECT_EQ(*doc.mFile, file);
    EXPECT_TRUE(doc.mName.empty());
}

TEST(ScriptDocument, BytesFormReplacesOnlyTheFirstEndMarkAndKeepsTheName) {
    const std::string mark = fixtures::EndMark();
    const Rs2PsClass doc = Rs2PsClass::FromBytes("This is roboScript file\r\nDo not edit this contents !" + mark +
                                                     fixtures::kWalkCommentSjis + mark + "x\r",
                                                 "\xe6\xad\xa9.rsf", ConvOptions{});
    EXPECT_EQ(doc.mData,
              "This is roboScript file\r\nDo not edit this contents !\r\n" + fixtures::kWalkCommentUtf8 + mark + "x\r");
    EXPECT_EQ(doc.Kind(), ScriptKind::RoboScript);
    EXPECT_EQ(doc.mSourceName, "\xe6\xad\xa9.rsf");
    EXPECT_FALSE(doc.mFile.has_value());
}

TEST(ScriptDocument, StoresTheOptions) {
    ConvOptions options;
    options.mConvSpeed = false;
    options.mMotorSpeed = 33.5;
    options.mConvDir = false;
    options.mDir = *MotorPreset(10);
    options.mMoveGroup = 1;
    options.mConvDelay = true;
    options.mDelayRatio = 2.5;
    const Rs2PsClass doc = Rs2PsClass::FromText("x", options);
    EXPECT_FALSE(doc.mConvSpeed);
    EXPECT_EQ(doc.mMotorSpeed, 33.5);
    EXPECT_FALSE(doc.mConvDir);
    EXPECT_EQ(doc.mDir, *MotorPreset(10));
    EXPECT_EQ(doc.mMoveGroup, 1);
    EXPECT_TRUE(doc.mConvDelay);
    EXPECT_EQ(doc.mDelayRatio, 2.5);
    EXPECT_FALSE(doc.mFile.has_value());
}

TEST(ScriptDocument, UnreadableFileLeavesTheInitialState) {
    TempFolder folder;
    for (const auto& path : {folder.Path() / "missing.rsf", folder.Path()}) {
        const Rs2PsClass doc = Rs2PsClass::FromFile(path, DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator));
        EXPECT_TRUE(doc.mData.empty());
        EXPECT_EQ(doc.Kind(), ScriptKind::RoboScript);
        EXPECT_FALSE(doc.mFile.has_value());
        EXPECT_FALSE(doc.mConvSpeed);  // options unset
    }
    const Rs2PsClass empty = Rs2PsClass::FromFile(folder.Write("empty.rsf", ""), ConvOptions{});
    EXPECT_EQ(empty.Kind(), ScriptKind::Unknown);
}

TEST(DoCheckType, NamesTheExpectedDialect) {
    const Rs2PsClass rs = Rs2PsClass::FromText("This is roboScript file\nDo not edit this contents !\n", ConvOptions{});
    const Rs2PsClass ps = Rs2PsClass::FromText("This is roboScripts file!\nDo not edit this contents!\n", ConvOptions{});
    const Rs2PsClass unknown = Rs2PsClass::FromText("hello", ConvOptions{});

    EXPECT_EQ(rs.DoCheckType(0), std::nullopt);
    EXPECT_EQ(ps.DoCheckType(1), std::nullopt);
    EXPECT_EQ(rs.DoCheckType(1), DiagCode::NotProgramSimulator);
    EXPECT_EQ(ps.DoCheckType(0), DiagCode::NotRoboScript);
    EXPECT_EQ(unknown.DoCheckType(0), DiagCode::NotRoboScript);
    EXPECT_EQ(unknown.DoCheckType(6), DiagCode::NotScript);
}

// ---- the file-writing entry points, until the front ends use the job ----

TEST(OutputStep, NamesTheTargetBesideTheSource) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"walk.rsf", "walk_QW7.rsf"},
        {"Walk.RSF", "Walk_QW7.rsf"},
        {"motion.txt", "motion.txt_QW7.rsf"},
        {"a.rsf.bak", "a.bak_QW7.rsf"},
        {"x.rsf.rsf", "x.rsf_QW7.rsf"},
        {"\xe6\xad\xa9\xe3\x81\x8f.rsf", "\xe6\xad\xa9\xe3\x81\x8f_QW7.rsf"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto file = folder.Write(c.source, fixtures::RoboScriptWalk());
        Rs2PsClass doc = Rs2PsClass::FromFile(file, DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator));
        EXPECT_EQ(doc.DoConvRoboScriptToProgramSimulator(std::nullopt), c.expected) << c.source;
        EXPECT_EQ(doc.mName, c.expected);
        EXPECT_TRUE(folder.Exists(c.expected)) << c.source;
    }
}

TEST(OutputStep, TextDocumentsNeedADestination) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    const std::string text = fixtures::SimulatorWalk();
    Rs2PsClass doc = Rs2PsClass::FromText(text, DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript));
    EXPECT_EQ(doc.DoConvProgramSimulatorToRoboScript(std::nullopt), "");
    EXPECT_EQ(folder.EntryCount(), 0);

    const auto target = folder.Path() / "Untitled.rsf";
    folder.Write("Untitled.rsf", "old contents that are longer than the new ones, to see the replacement");
    EXPECT_EQ(doc.DoConvProgramSimulatorToRoboScript(target), "Untitled.rsf");
    EXPECT_EQ(folder.Read("Untitled.rsf").rfind("This is roboScript file\r\n", 0), 0u);
    // The name comment line carries the destination's name.
    EXPECT_NE(folder.Read("Untitled.rsf").find(fixtures::EndMark() + "'Untitled.rsf\r"), std::string::npos);
    EXPECT_EQ(platform.beeps, 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST(OutputStep, UnwritableFolderGivesEmptyResultAndNoMessage) {
    TempFolder folder;
    RecordingPlatform platform;
    ScopedPlatform scope(platform);
    Rs2PsClass doc = Rs2PsClass::FromText(fixtures::SimulatorWalk(), ConvOptions{});
    EXPECT_EQ(doc.DoConvRoboScriptToProgramSimulator(folder.Path() / "no" / "such" / "folder.rsf"), "");
    // A folder in the target's place cannot be replaced either.
    std::filesystem::create_directory(folder.Path() / "dir.rsf");
    EXPECT_EQ(doc.DoConvRoboScriptToProgramSimulator(folder.Path() / "dir.rsf"), "");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.beeps, 0);
}

TEST(DoWriteData, ConvertsToShiftJisOnlyWhenAsked) {
    TempFolder folder;
    ASSERT_TRUE(Rs2PsClass::DoWriteData(folder.Path() / "a", fixtures::kWalkCommentUtf8, true));
    EXPECT_EQ(folder.Read("a"), fixtures::kWalkCommentSjis);
    ASSERT_TRUE(Rs2PsClass::DoWriteData(folder.Path() / "b", fixtures::kWalkCommentUtf8, false));
    EXPECT_EQ(folder.Read("b"), fixtures::kWalkCommentUtf8);
    EXPECT_FALSE(Rs2PsClass::DoWriteData(folder.Path() / "missing" / "c", "x", true));
}

}  // namespace
}  // namespace servoloom

namespace servoloom {
namespace {

#ifndef _WIN32  // only POSIX names are bytes; Windows names are always Unicode
TEST(OutputStep, AShiftJisSourceNameKeepsItsBytes) {
    // Older tools on Japanese systems leave file names in Shift_JIS.
    TempFolder folder;
    const auto file = folder.Write("\x95\xe0\x82\xad.rsf", fixtures::SimulatorWalk());  // 歩く.rsf
    Rs2PsClass doc = Rs2PsClass::FromFile(file, DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript));
    EXPECT_EQ(doc.DoConvProgramSimulatorToRoboScript(std::nullopt), "\xe6\xad\xa9\xe3\x81\x8f_rs.rsf");
    ASSERT_TRUE(folder.Exists("\x95\xe0\x82\xad_rs.rsf"));
    EXPECT_NE(folder.Read("\x95\xe0\x82\xad_rs.rsf").find(fixtures::EndMark() + "'\x95\xe0\x82\xad_rs.rsf\r"),
              std::string::npos);
}
#endif

}  // namespace
}  // namespace servoloom
