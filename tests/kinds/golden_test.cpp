// Every conversion kind against its golden files: tests/data/<kind word>/
// holds <case>.in (the input bytes), <case>.options (key=value lines, see
// CaseOptions) and <case>.out (the expected output bytes; absent when the
// case expects an error). Conversions run in memory.

#include "core/Conversion.h"
#include "kinds/Kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace servoloom {
namespace {

namespace fs = std::filesystem;

const fs::path kData = SERVOLOOM_TEST_DATA;

std::optional<std::string> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Values may spell bytes as \r, \n, \t, \\ and \xNN.
std::string Unescape(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char c = value[++i];
        if (c == 'r') {
            out += '\r';
        } else if (c == 'n') {
            out += '\n';
        } else if (c == 't') {
            out += '\t';
        } else if (c == 'x' && i + 2 < value.size()) {
            out += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

const std::map<std::string, DiagCode>& CodeNames() {
    static const std::map<std::string, DiagCode> names{
        {"NotRoboScript", DiagCode::NotRoboScript},
        {"NotProgramSimulator", DiagCode::NotProgramSimulator},
        {"NotScript", DiagCode::NotScript},
        {"EmptyText", DiagCode::EmptyText},
        {"NotSimRobotName", DiagCode::NotSimRobotName},
        {"NameNotALabel", DiagCode::NameNotALabel},
        {"SpeedFromVariable", DiagCode::SpeedFromVariable},
        {"MoveValueCount", DiagCode::MoveValueCount},
        {"ControlFlowIgnored", DiagCode::ControlFlowIgnored},
        {"DelayBelowOneFrame", DiagCode::DelayBelowOneFrame},
        {"SpeedAboveFifteen", DiagCode::SpeedAboveFifteen},
        {"StatementNotPlaced", DiagCode::StatementNotPlaced},
    };
    return names;
}

// One case's .options file.
//   source=NAME        the input file's name (text); none: no name
//   text=1             the input is UTF-8 text, not a file's bytes
//   target=NAME        the namer answers NAME; none: the conversion names
//   suffix=SUFFIX      the suffix the conversion must ask the namer for
//   preset=N, motors=24 digits 0/1, speed=on|off, max-speed=X,
//   invert=on|off, move-group=0|1, delay=on|off, delay-ratio=X
//                      the options, starting from the kind's defaults
//   error=CODE, warning=CODE   each diagnostic expected, in order
struct Case {
    std::string word;
    std::string name;
    std::string input;
    std::optional<std::string> expected;
    std::string sourceName;
    bool isText = false;
    std::optional<std::string> target;
    std::optional<std::string> suffix;
    ConvOptions options;
    std::vector<Diagnostic> diagnostics;
    std::string problem;  // a malformed case says what is wrong with it
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.word << "/" << c.name; }

bool On(const std::string& value) { return value == "on" || value == "1"; }

Case LoadCase(const KindRow& row, const fs::path& in) {
    Case c;
    c.word = std::string(row.cliWord);
    c.name = in.stem().string();
    c.input = ReadBytes(in).value_or("");
    fs::path outFile = in;
    c.expected = ReadBytes(outFile.replace_extension(".out"));
    c.options = DefaultOptionsFor(row.kind);
    fs::path optionsFile = in;
    std::istringstream lines(ReadBytes(optionsFile.replace_extension(".options")).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            c.problem = "no '=' in: " + line;
            continue;
        }
        const std::string key = line.substr(0, eq);
        const std::string value = Unescape(line.substr(eq + 1));
        if (key == "source") {
            c.sourceName = value;
        } else if (key == "text") {
            c.isText = On(value);
        } else if (key == "target") {
            c.target = value;
        } else if (key == "suffix") {
            c.suffix = value;
        } else if (key == "preset") {
            const std::optional<MotorSwitches> preset = MotorPreset(std::stoi(value));
            if (preset) c.options.mDir = *preset;
            if (!preset) c.problem = "no preset " + value;
        } else if (key == "motors" && value.size() == kMotorCount) {
            for (int i = 0; i < kMotorCount; ++i) c.options.mDir[static_cast<std::size_t>(i)] = value[i] == '1';
        } else if (key == "speed") {
            c.options.mConvSpeed = On(value);
        } else if (key == "max-speed") {
            c.options.mMotorSpeed = std::stod(value);
        } else if (key == "invert") {
            c.options.mConvDir = On(value);
        } else if (key == "move-group") {
            c.options.mMoveGroup = std::stoi(value);
        } else if (key == "delay") {
            c.options.mConvDelay = On(value);
        } else if (key == "delay-ratio") {
            c.options.mDelayRatio = std::stod(value);
        } else if (key == "error" || key == "warning") {
            const auto code = CodeNames().find(value);
            if (code == CodeNames().end()) {
                c.problem = "unknown code " + value;
                continue;
            }
            c.diagnostics.push_back(
                MakeDiagnostic(code->second, key == "error" ? Severity::Error : Severity::Warning));
        } else {
            c.problem = "unknown key " + key;
        }
    }
    return c;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const KindRow& row : Kinds()) {
        const fs::path folder = kData / std::string(row.cliWord);
        std::error_code ec;
        std::vector<fs::path> inputs;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() == ".in") inputs.push_back(entry.path());
        }
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& in : inputs) cases.push_back(LoadCase(row, in));
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.word + "_" + info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// Conversions write their output as they go, a block at a time; where a
// block ends must not change a byte. A sink that takes the smallest blocks
// makes every piece of text its own block.
class SmallestBlocks final : public OutputSink {
public:
    void Write(std::string_view more) override { bytes.append(more); }
    std::size_t BlockSize() const override { return 1; }
    std::string bytes;
};

class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, ConvertsToTheExpectedBytes) {
    const Case& c = GetParam();
    ASSERT_EQ(c.problem, "");
    const KindRow* row = FindKind(c.word);
    ASSERT_NE(row, nullptr);

    std::vector<std::string> asked;
    ConversionInput input;
    input.bytes = c.input;
    input.isText = c.isText;
    input.sourceName = c.sourceName;
    if (c.target) {
        input.nameTarget = [&](std::string_view suffix) {
            asked.emplace_back(suffix);
            return *c.target;
        };
    }
    const CollectedConversion result = ConvertToString(row->convert, input, c.options);

    // Codes and severities, in order; where and why is the code's business.
    std::vector<std::pair<DiagCode, Severity>> got;
    std::vector<std::pair<DiagCode, Severity>> want;
    for (const Diagnostic& d : result.diagnostics) got.emplace_back(d.code, d.severity);
    for (const Diagnostic& d : c.diagnostics) want.emplace_back(d.code, d.severity);
    EXPECT_EQ(got, want);
    if (c.expected) {
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.output, *c.expected);
    } else {
        EXPECT_FALSE(result.ok()) << "a case without .out expects an error";
        EXPECT_EQ(result.output, "");
    }
    SmallestBlocks small;
    ConversionInput again = input;
    if (c.target) again.nameTarget = [&](std::string_view) { return *c.target; };
    row->convert(again, c.options, small);
    EXPECT_EQ(small.bytes, result.output) << "the block size changed the output";
    if (c.target && result.ok()) {
        // Every conversion that gives output names it exactly once.
        ASSERT_EQ(asked.size(), 1u);
        if (c.suffix) {
            EXPECT_EQ(asked[0], *c.suffix);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Golden, ::testing::ValuesIn(AllCases()), CaseName);

TEST(GoldenFiles, EveryKindHasCases) {
    const std::vector<Case> cases = AllCases();
    for (const KindRow& row : Kinds()) {
        const auto converted = std::count_if(cases.begin(), cases.end(), [&](const Case& c) {
            return c.word == row.cliWord && c.expected.has_value();
        });
        EXPECT_GT(converted, 0) << "no golden case converts with " << row.cliWord;
    }
}

}  // namespace
}  // namespace servoloom
