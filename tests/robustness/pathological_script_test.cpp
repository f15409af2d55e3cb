// Every script conversion on inputs no user means to write: huge lines,
// huge numbers, binary bytes, nothing at all. Each converts (or is refused
// with its message) within the linear-time bound and without a fault.

#include "kinds/Kinds.h"
#include "RobustnessFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace servoloom::robustness {
namespace {

constexpr std::size_t kTenMegabytes = 10'000'000;

struct BigInput {
    const char* name;
    std::string (*make)();
};

std::string MillionFields() {
    std::string line = "MOVE G24,";
    for (int i = 0; i < 1'000'000; ++i) line += "100,";
    return line;
}

std::string MillionShortLines() {
    std::string lines;
    for (int i = 0; i < 1'000'000; ++i) lines += i % 3 == 0 ? "WAIT 1\r\n" : i % 3 == 1 ? "x\r\n" : "SPEED 3\r\n";
    return lines;
}

// Bodies that follow a valid header; each goes through all four kinds.
const BigInput kBigBodies[] = {
    {"CommaBlankLine", [] { return Repeat(", ", kTenMegabytes); }},
    {"MoveLineOfCommaBlanks", [] { return "MOVE G24" + Repeat(", ", kTenMegabytes); }},
    {"CommaLine", [] { return Repeat(",", kTenMegabytes); }},
    {"MoveLineOfCommas", [] { return "MOVE24 " + Repeat(",", kTenMegabytes); }},
    {"MegabyteOfBlanks", [] { return Repeat(" ", 1'000'000); }},
    {"MillionShortLines", MillionShortLines},
    {"MillionFields", MillionFields},
    {"TenMegabytesOfLineEnds", [] { return Repeat("\r\n\r\n\n\r", kTenMegabytes); }},
};

class BigScriptInput : public testing::TestWithParam<BigInput> {};

TEST_P(BigScriptInput, ConvertsInLinearTime) {
    const std::string body = GetParam().make();
    for (ConvType kind : kScriptKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScriptRun run = ConvertScriptFile(kind, HeadFor(kind) + body);
        EXPECT_LT(run.elapsed, kLinearTimeBound);
        EXPECT_FALSE(run.name.empty());
        EXPECT_TRUE(run.codes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(PathologicalScript, BigScriptInput, testing::ValuesIn(kBigBodies),
                         [](const testing::TestParamInfo<BigInput>& input) { return std::string(input.param.name); });

TEST(PathologicalScript, CommaBlankLineReachesTheFixedPoints) {
    const std::size_t pairs = kTenMegabytes / 2;
    const std::string body = Repeat(", ", kTenMegabytes);
    // Kind 0 drops every blank after a comma, then fills each empty field.
    const ScriptRun toSimulator = ConvertScriptFile(ConvType::RoboScriptToProgramSimulator, kRoboScriptHead + body);
    EXPECT_EQ(std::count(toSimulator.output.begin(), toSimulator.output.end(), '?'),
              static_cast<std::ptrdiff_t>(pairs - 1));
    EXPECT_EQ(toSimulator.output.find(", "), std::string::npos);
    // Kind 2 drops the blanks and leaves the commas alone.
    const ScriptRun toBasic = ConvertScriptFile(ConvType::ProgramSimulatorToRoboBasic, kSimulatorHead + body);
    EXPECT_NE(toBasic.output.find(std::string(pairs, ',') + "\r\n"), std::string::npos);
    // Kind 1 changes neither.
    const ScriptRun toRoboScript = ConvertScriptFile(ConvType::ProgramSimulatorToRoboScript, kSimulatorHead + body);
    EXPECT_NE(toRoboScript.output.find("\r" + body + "\r"), std::string::npos);
}

TEST(PathologicalScript, MillionFieldMoveLineKeepsEveryField) {
    std::string line = "MOVE G24,";
    for (int i = 0; i < 1'000'000; ++i) line += "7,";
    ConvOptions options = DefaultOptionsFor(ConvType::ProgramSimulatorToRoboScript);
    options.mConvDir = false;
    const ScriptRun run = ConvertScriptFile(ConvType::ProgramSimulatorToRoboScript, kSimulatorHead + line, options);
    // Motors 0..23 are left-filled, the rest pass through; none is lost.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '7'), 1'000'000);
    EXPECT_NE(run.output.find("MOVE24    7,    7,"), std::string::npos);
}

TEST(PathologicalScript, FourHundredDigitNumbers) {
    const std::string digits(400, '9');
    const std::string body = "SPEED " + digits + "\r\nWAIT " + digits + "\r\nMOVE G24," + digits + ",-" + digits + "," +
                             digits + "." + digits + ",\r\n";
    ConvOptions options = DefaultOptionsFor(ConvType::RoboScriptToProgramSimulator);
    options.mConvDelay = true;
    options.mDir.fill(true);
    const ScriptRun run = ConvertScriptFile(ConvType::RoboScriptToProgramSimulator, kRoboScriptHead + body, options);
    ASSERT_FALSE(run.name.empty());
    EXPECT_TRUE(HasLine(run.output, "SPEED 1"));
    // 10^400 is beyond any double: the product is infinite, written as 0,
    // which the rule raises to 1.
    EXPECT_TRUE(HasLine(run.output, "WAIT 1"));
    // Inverted, 200 - 10^400 and 200 + 10^400 are infinite and written as
    // 0; the empty field after the last comma (motor 3) inverts to 200.
    EXPECT_TRUE(HasLine(run.output, "MOVE G24,0,0,0,200,"));
    for (ConvType kind : kScriptKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScriptRun any = ConvertScriptFile(kind, HeadFor(kind) + body);
        EXPECT_FALSE(any.name.empty());
        EXPECT_LT(any.elapsed, kLinearTimeBound);
    }
}

TEST(PathologicalScript, ZeroNegativeAndExponentValues) {
    ConvOptions options = DefaultOptionsFor(ConvType::ProgramSimulatorToRoboBasic);
    options.mConvDelay = true;
    const ScriptRun run = ConvertScriptFile(ConvType::ProgramSimulatorToRoboBasic,
                                            kSimulatorHead + "SPEED 0\r\nSPEED -3\r\nWAIT 1e999\r\nWAIT -5\r\n", options);
    ASSERT_FALSE(run.name.empty());
    // 360 / (0 x 20) is infinite: the upper bound. A negative speed gives a
    // negative quotient: the lower bound.
    const std::string expected = "\r\np:\r\nSPEED 15\r\nSPEED 1\r\nDELAY 2\r\nDELAY 1\r\n\r\n";
    EXPECT_NE(run.output.find(expected), std::string::npos);
    // The quotient form meets the same values.
    const ScriptRun back =
        ConvertScriptFile(ConvType::ProgramSimulatorToRoboScript, kSimulatorHead + "SPEED 0\r\nSPEED -3\r\nWAIT 1e999\r\n");
    EXPECT_NE(back.output.find("\rSPEED 15\rSPEED 1\rDELAY 1e999\r"), std::string::npos);
}

TEST(PathologicalScript, NulAndInvalidShiftJisBytesPassThrough) {
    const std::string odd = std::string("'a\0b", 4) + "\x80\xff\xfd\x82" + "\r\n" + std::string("SPEED 5\0", 8) + "\r\n";
    const ScriptRun toBasic = ConvertScriptFile(ConvType::ProgramSimulatorToRoboBasic, kSimulatorHead + odd);
    ASSERT_FALSE(toBasic.name.empty());
    EXPECT_NE(toBasic.output.find(std::string("'a\0b", 4) + "\x80\xff\xfd\x82\r\nSPEED 4\r\n"), std::string::npos);
    const ScriptRun toRoboScript = ConvertScriptFile(ConvType::ProgramSimulatorToRoboScript, kSimulatorHead + odd);
    // The comment line follows the end mark directly: it is taken as the
    // name comment line.
    EXPECT_NE(toRoboScript.output.find(kEndMark + std::string("'a\0b", 4) + "\x80\xff\xfd\x82\rSPEED 4\r"),
              std::string::npos);
    // A lead byte cut off by the end of the file stays a byte too.
    const ScriptRun cut = ConvertScriptFile(ConvType::RoboScriptToProgramSimulator, kRoboScriptHead + "'x\x82");
    EXPECT_EQ(cut.output.substr(cut.output.size() - 5), "'x\x82\r\n");
}

TEST(PathologicalScript, Utf8FileWithByteOrderMark) {
    // Read as Shift_JIS, the UTF-8 bytes are carried through unchanged.
    const std::string comment = "'\xe6\xad\xa9\xe3\x81\x8f";  // 歩く in UTF-8
    const std::string bytes = "\xef\xbb\xbf" + kRoboScriptHead + comment + "\rSPEED 5\r";
    const ScriptRun run = ConvertScriptFile(ConvType::RoboScriptToProgramSimulator, bytes);
    ASSERT_EQ(run.name, "p_QW7.rsf");
    EXPECT_EQ(run.output.substr(0, 3), "\xef\xbb\xbf");
    EXPECT_NE(run.output.find(comment + "\r\nSPEED 4\r\n"), std::string::npos);
}

TEST(PathologicalScript, NothingToConvertIsRefusedWithItsMessage) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"only line ends", Repeat("\r\n\n\r", 4096)},
        {"binary file renamed .rsf", BinaryNoise(1'000'000, 3)},
        {"only NUL bytes", std::string(100'000, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptRun toSimulator = ConvertScriptFile(ConvType::RoboScriptToProgramSimulator, c.bytes);
        EXPECT_EQ(toSimulator.name, "");
        EXPECT_EQ(toSimulator.codes, std::vector<DiagCode>{DiagCode::NotRoboScript});
        for (ConvType kind : {ConvType::ProgramSimulatorToRoboScript, ConvType::ProgramSimulatorToRoboBasic}) {
            const ScriptRun run = ConvertScriptFile(kind, c.bytes);
            EXPECT_EQ(run.name, "");
            EXPECT_EQ(run.codes, std::vector<DiagCode>{DiagCode::NotProgramSimulator});
        }
        const ScriptRun values = ConvertScriptFile(ConvType::ValuesOnly, c.bytes);
        EXPECT_EQ(values.name, "");
        EXPECT_EQ(values.codes, std::vector<DiagCode>{DiagCode::NotScript});
        EXPECT_LT(values.elapsed, kLinearTimeBound);
    }
}

TEST(PathologicalScript, BinaryFileWithHeaderLinesConverts) {
    const std::string noise = BinaryNoise(1'000'000, 11);
    for (ConvType kind : kScriptKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScriptRun run = ConvertScriptFile(kind, HeadFor(kind) + noise);
        EXPECT_FALSE(run.name.empty());
        EXPECT_LT(run.elapsed, kLinearTimeBound);
        EXPECT_GE(run.output.size(), noise.size() / 2);
    }
}

}  // namespace
}  // namespace servoloom::robustness
