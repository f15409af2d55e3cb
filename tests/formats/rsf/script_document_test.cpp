#include "kinds/Kinds.h"
#include "formats/rsf/Rs2PsClass.h"

#include "core/Job.h"
#include "core/PathText.h"
#include "core/ShiftJis.h"
#include "core/Text.h"

#include "DiskSnapshot.h"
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

TEST(ScriptDocument, BytesFormReplacesOnlyTheFirstEndMarkAndKeepsTheName) {
    const std::string mark = fixtures::EndMark();
    const std::string head = "This is roboScript file\r\nDo not edit this contents !";
    const struct {
        std::string bytes;
        std::string sourceName;
        std::string text;
    } cases[] = {
        {head + mark + fixtures::kWalkCommentSjis + mark + "x\r", "\xe6\xad\xa9.rsf",
         head + "\r\n" + fixtures::kWalkCommentUtf8 + mark + "x\r"},
        {head + mark + "'two.rsf\r" + fixtures::kWalkCommentSjis + mark + "x\r", "two.rsf",
         head + "\r\n'two.rsf\r" + fixtures::kWalkCommentUtf8 + mark + "x\r"},
    };
    for (const auto& c : cases) {
        const Rs2PsClass doc = Rs2PsClass::FromBytes(c.bytes, c.sourceName, ConvOptions{});
        EXPECT_EQ(doc.Text(), c.text) << c.sourceName;
        EXPECT_EQ(doc.Kind(), ScriptKind::RoboScript);
        EXPECT_EQ(doc.SourceName(), c.sourceName);
        EXPECT_TRUE(doc.Name().empty());  // named only by a conversion
    }
    // An empty file is of neither dialect.
    EXPECT_EQ(Rs2PsClass::FromBytes("", "empty.rsf", ConvOptions{}).Kind(), ScriptKind::Unknown);
}

// A file's text is decoded a block of lines at a time whenever it is read;
// it must read as the whole file decoded at once, wherever the blocks end.
TEST(ScriptDocument, BytesFormReadsAsTheWholeTextDecoded) {
    const std::string mark = fixtures::EndMark();
    std::string lines;
    // Lines of every ending, two-byte characters, a lead byte left open
    // before a line end and a stray one, over several blocks.
    for (int i = 0; lines.size() < 300'000; ++i) {
        lines += fixtures::kWalkCommentSjis;
        lines += i % 7 == 0 ? "\x82\r\n" : i % 5 == 0 ? "\r" : i % 3 == 0 ? "\n" : "\r\n";
        lines += "MOVE24 100, 76,\xb1\xb2\x81";
        lines += std::string(i % 50, 'x');
        lines += "\r";
    }
    const std::size_t middle = lines.size() / 2;
    const struct {
        std::string name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"no end mark", lines, SjisToUtf8(lines)},
        {"end mark inside", lines.substr(0, middle) + mark + lines.substr(middle),
         SjisToUtf8({lines.substr(0, middle), "\r\n", lines.substr(middle)})},
        {"end mark last", lines + mark, SjisToUtf8({lines, "\r\n"})},
        {"end mark first, one line", mark + std::string(200'000, 'y'), "\r\n" + std::string(200'000, 'y')},
    };
    for (const auto& c : cases) {
        const Rs2PsClass doc = Rs2PsClass::FromBytes(c.bytes, "big.rsf", ConvOptions{});
        EXPECT_EQ(doc.Text(), c.text) << c.name;
        std::vector<std::string> expected;
        ForEachLine(c.text, [&](std::string_view line) { expected.emplace_back(line); });
        std::vector<std::string> read;
        doc.ForEachTextLine([&](std::string_view line) { read.emplace_back(line); });
        EXPECT_EQ(read, expected) << c.name;
    }
}

// A header in the bytes is one in the text only where its first letter is
// not the second byte of a two-byte character.
TEST(ScriptKind, HeadersInsideTwoByteCharactersDoNotCount) {
    const std::string second = "\r\nDo not edit this contents !\r\n";
    const struct {
        std::string bytes;
        ScriptKind expected;
    } cases[] = {
        {"\x82This is roboScript file" + second, ScriptKind::Unknown},  // 82 54 is a full-width digit
        {"\x82\x82This is roboScript file" + second, ScriptKind::RoboScript},  // 82 82, then T
        {"\x82\x82\x82This is roboScript file" + second, ScriptKind::Unknown},
        {"\x82 This is roboScript file" + second, ScriptKind::RoboScript},
        {"\x82This is roboScript file, This is roboScript file" + second, ScriptKind::RoboScript},
        {"x\x82This is roboScript file\r\x82This is roboScript file" + second, ScriptKind::Unknown},
        {"\x82This is roboScript file\r\nThis is roboScript file" + second, ScriptKind::RoboScript},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rs2PsClass::FromBytes(c.bytes, "k.rsf", ConvOptions{}).Kind(), c.expected) << c.bytes;
    }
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
    EXPECT_FALSE(doc.ConvSpeed());
    EXPECT_EQ(doc.MotorSpeed(), 33.5);
    EXPECT_FALSE(doc.ConvDir());
    EXPECT_EQ(doc.Dir(), *MotorPreset(10));
    EXPECT_EQ(doc.MoveGroup(), 1);
    EXPECT_TRUE(doc.ConvDelay());
    EXPECT_EQ(doc.DelayRatio(), 2.5);
}

TEST(DoCheckType, NamesTheExpectedDialect) {
    const Rs2PsClass rs = Rs2PsClass::FromText("This is roboScript file\nDo not edit this contents !\n", ConvOptions{});
    const Rs2PsClass ps = Rs2PsClass::FromText("This is roboScripts file!\nDo not edit this contents!\n", ConvOptions{});
    const Rs2PsClass unknown = Rs2PsClass::FromText("hello", ConvOptions{});

    EXPECT_TRUE(rs.DoCheckType(ScriptKind::RoboScript).matches);
    EXPECT_TRUE(ps.DoCheckType(ScriptKind::ProgramSimulator).matches);
    const struct {
        const Rs2PsClass& doc;
        ScriptKind asked;
        DiagCode mismatch;
    } wrong[] = {
        {rs, ScriptKind::ProgramSimulator, DiagCode::NotProgramSimulator},
        {ps, ScriptKind::RoboScript, DiagCode::NotRoboScript},
        {unknown, ScriptKind::RoboScript, DiagCode::NotRoboScript},
        {unknown, ScriptKind::ProgramSimulator, DiagCode::NotProgramSimulator},
        // A format that is no script dialect at all.
        {rs, ScriptKind::SimRobot, DiagCode::NotScript},
        {unknown, ScriptKind::SimRobot, DiagCode::NotScript},
    };
    for (const auto& w : wrong) {
        const DialectCheck check = w.doc.DoCheckType(w.asked);
        EXPECT_FALSE(check.matches) << static_cast<int>(w.asked);
        EXPECT_EQ(check.mismatch, w.mismatch) << static_cast<int>(w.asked);
    }
}

TEST(ScriptShiftJis, ConvertsTheDocumentsTextBothWays) {
    EXPECT_EQ(Rs2PsClass::ToSJIS(fixtures::kWalkCommentUtf8), fixtures::kWalkCommentSjis);
    EXPECT_EQ(Rs2PsClass::ToUTF8(fixtures::kWalkCommentSjis), fixtures::kWalkCommentUtf8);
}

// ---- script files through the job: where outputs go and what they are named ----

JobRequest ScriptJob(ConvType kind) {
    JobRequest request;
    request.row = &RowOf(kind);
    request.options = DefaultOptionsFor(kind);
    return request;
}

std::vector<DiagCode> Codes(const JobItem& item) {
    std::vector<DiagCode> codes;
    for (const Diagnostic& d : item.diagnostics) codes.push_back(d.code);
    return codes;
}

TEST(ScriptFiles, TheOutputIsNamedBesideTheSource) {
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
    const ConvType kind = ConvType::RoboScriptToProgramSimulator;
    for (const Case& c : cases) {
        TempFolder folder;
        const auto file = folder.Write(c.source, fixtures::RoboScriptWalk());
        JobRequest request = ScriptJob(kind);
        request.inputs.push_back(JobInput::File(file));
        const JobReport report = RunJob(request);
        ASSERT_EQ(report.items.size(), 1u) << c.source;
        EXPECT_TRUE(report.items[0].converted) << c.source;
        EXPECT_EQ(report.items[0].written, folder.Path() / PathFromUtf8(c.expected)) << c.source;
        EXPECT_EQ(folder.Read(c.expected), ConvertedBytes(kind, fixtures::RoboScriptWalk(), file, c.expected))
            << c.source;
        EXPECT_EQ(folder.EntryCount(), 2) << c.source;
    }
}

TEST(ScriptFiles, TextGoesOnlyToAChosenFileAndReplacesIt) {
    TempFolder folder;
    JobRequest request = ScriptJob(ConvType::ProgramSimulatorToRoboScript);
    request.inputs.push_back(JobInput::Text(fixtures::SimulatorWalk(), "dropped"));
    JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0]), std::vector<DiagCode>{DiagCode::NoTarget});
    EXPECT_EQ(folder.EntryCount(), 0);

    folder.Write("Untitled.rsf", "old contents that are longer than the new ones, to see the replacement");
    request.output = folder.Path() / "Untitled.rsf";
    report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_TRUE(report.items[0].converted);
    EXPECT_TRUE(report.items[0].diagnostics.empty());  // nothing to tell the user
    const std::string written = folder.Read("Untitled.rsf");
    EXPECT_EQ(written.rfind("This is roboScript file\r\n", 0), 0u);
    // The name comment line carries the destination's name.
    EXPECT_NE(written.find(fixtures::EndMark() + "'Untitled.rsf\r"), std::string::npos);
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(ScriptFiles, AnUnwritableDestinationIsReportedAndLeftAlone) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "dir.rsf");
    const struct {
        std::filesystem::path target;
        DiagCode code;
    } cases[] = {
        {folder.Path() / "no" / "such" / "folder.rsf", DiagCode::CannotWrite},
        // A folder in the target's place cannot be replaced.
        {folder.Path() / "dir.rsf", DiagCode::TargetNotRegularFile},
    };
    for (const auto& c : cases) {
        JobRequest request = ScriptJob(ConvType::ProgramSimulatorToRoboScript);
        request.inputs.push_back(JobInput::Text(fixtures::SimulatorWalk(), "dropped"));
        request.output = c.target;
        const JobReport report = RunJob(request);
        ASSERT_EQ(report.items.size(), 1u);
        EXPECT_EQ(Codes(report.items[0]), std::vector<DiagCode>{c.code}) << PathToUtf8(c.target);
        EXPECT_FALSE(report.items[0].written.has_value());
    }
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "dir.rsf"));
    EXPECT_FALSE(HasTemporaryFiles(folder.Path()));
}

#ifndef _WIN32  // only POSIX names are bytes; Windows names are always Unicode
TEST(ScriptFiles, AShiftJisSourceNameKeepsItsBytes) {
    // Older tools on Japanese systems leave file names in Shift_JIS.
    TempFolder folder;
    const auto file = folder.Write("\x95\xe0\x82\xad.rsf", fixtures::SimulatorWalk());  // 歩く.rsf
    JobRequest request = ScriptJob(ConvType::ProgramSimulatorToRoboScript);
    request.inputs.push_back(JobInput::File(file));
    const JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    ASSERT_TRUE(report.items[0].written.has_value());
    EXPECT_EQ(*report.items[0].written, folder.Path() / "\x95\xe0\x82\xad_rs.rsf");
    // Shown to the user as text.
    EXPECT_EQ(FileNameText(*report.items[0].written), "\xe6\xad\xa9\xe3\x81\x8f_rs.rsf");
    EXPECT_NE(folder.Read("\x95\xe0\x82\xad_rs.rsf").find(fixtures::EndMark() + "'\x95\xe0\x82\xad_rs.rsf\r"),
              std::string::npos);
}
#endif

}  // namespace
}  // namespace servoloom
