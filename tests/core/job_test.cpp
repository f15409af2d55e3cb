// The conversion job on temporary folders: what it reads, what it writes
// (compared byte for byte with what the kind's conversion gives in memory),
// what it refuses, and how it reports.

#include "core/Job.h"

#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"

#include "DiskSnapshot.h"
#include "TempFolder.h"

#include "SafetySamples.h"
#include "SystemCallFault.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileSizeLimit.h"
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SERVOLOOM_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SERVOLOOM_TEST_UNDER_ASAN 1
#endif
#endif

#include <algorithm>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace servoloom {
namespace {

namespace fs = std::filesystem;

using samples::kRoboScript;
using samples::kSimulator;

std::string Fixture(const std::string& name) {
    return ReadFileBytes(fs::path(SERVOLOOM_TEST_DATA) / "simrobot" / name).value_or("missing fixture " + name);
}

// What the kind's conversion gives for `bytes` when its output is named
// `name`: what the job must have written.
std::string Expected(ConvType kind, const std::string& bytes, const fs::path& input, const std::string& name) {
    return ConvertedBytes(kind, bytes, input, name);
}

JobRequest Request(ConvType kind, std::vector<fs::path> paths) {
    JobRequest request;
    request.row = &RowOf(kind);
    request.options = DefaultOptionsFor(kind);
    for (fs::path& p : paths) request.inputs.push_back(JobInput::File(std::move(p)));
    return request;
}

std::vector<DiagCode> Codes(const JobItem& item) {
    std::vector<DiagCode> codes;
    for (const Diagnostic& d : item.diagnostics) codes.push_back(d.code);
    return codes;
}

class Recorder : public JobObserver {
public:
    void Planned(std::size_t total) override { planned = total; }
    void Finished(std::size_t index, const JobItem& item) override {
        order.push_back(index);
        inputs.push_back(item.input);
    }
    std::size_t planned = 0;
    std::vector<std::size_t> order;
    std::vector<std::string> inputs;
};

// ---- folder runs -------------------------------------------------------------

TEST(Job, FolderRunOfEachScriptKindConvertsTheRsfEntriesInByteOrder) {
    for (const ConvType kind : {ConvType::RoboScriptToProgramSimulator, ConvType::ProgramSimulatorToRoboScript,
                                ConvType::ProgramSimulatorToRoboBasic, ConvType::ValuesOnly}) {
        const bool wantsRoboScript = kind == ConvType::RoboScriptToProgramSimulator;
        const std::string good = wantsRoboScript ? kRoboScript : kSimulator;
        const std::string wrong = wantsRoboScript ? kSimulator : kRoboScript;
        TempFolder folder;
        folder.Write("b.rsf", good);
        folder.Write("a.RSF", good);
        folder.Write("c.rsf.bak", good);
        folder.Write("notes.txt", good);
        folder.Write("d_wrong.rsf", kind == ConvType::ValuesOnly ? std::string("hello") : wrong);
        fs::create_directory(folder.Path() / "sub.rsf");
        folder.Write("sub.rsf/inner.rsf", good);
        const auto before = Snapshot(folder.Path());

        Recorder recorder;
        const JobReport report = RunJob(Request(kind, {folder.Path()}), &recorder);
        const std::string suffix = kind == ConvType::ProgramSimulatorToRoboBasic ? ".bas"
                                   : kind == ConvType::ProgramSimulatorToRoboScript ? "_rs.rsf"
                                                                                    : "_QW7.rsf";
        const std::vector<std::string> stems{"a", "b", "c.bak"};
        // The subfolder sub.rsf is no entry of the run, whatever its name.
        const std::vector<std::string> listed{"a.RSF", "b.rsf", "c.rsf.bak", "d_wrong.rsf"};
        ASSERT_EQ(report.items.size(), listed.size());
        EXPECT_EQ(recorder.planned, listed.size());
        EXPECT_EQ(recorder.order, (std::vector<std::size_t>{0, 1, 2, 3}));
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(report.items[i].input, PathToUtf8(folder.Path() / listed[i]));
            EXPECT_EQ(recorder.inputs[i], report.items[i].input);
        }
        auto after = before;
        for (std::size_t i = 0; i < stems.size(); ++i) {
            const JobItem& item = report.items[i];
            const fs::path target = folder.Path() / (stems[i] + suffix);
            ASSERT_TRUE(item.converted) << i;
            ASSERT_TRUE(item.written.has_value());
            EXPECT_EQ(*item.written, target);  // the folder included
            after[stems[i] + suffix] = Expected(kind, good, folder.Path() / listed[i], stems[i] + suffix);
        }
        EXPECT_FALSE(report.items[3].converted);
        EXPECT_FALSE(report.items[3].diagnostics.empty());
        EXPECT_EQ(report.items[3].diagnostics.front().file, report.items[3].input);
        EXPECT_EQ(report.converted, 3u);
        if (kind == ConvType::ValuesOnly) {
            // No script at all is a failure.
            EXPECT_EQ(Codes(report.items[3]), std::vector<DiagCode>{DiagCode::NotScript});
            EXPECT_EQ(report.failed, 1u);
            EXPECT_FALSE(report.AllConverted());
        } else {
            // A script of the other dialect is skipped with a note.
            EXPECT_TRUE(report.items[3].skipped);
            EXPECT_EQ(report.items[3].diagnostics.front().severity, Severity::Warning);
            EXPECT_EQ(report.failed, 0u);
            EXPECT_EQ(report.skipped, 1u);
            EXPECT_TRUE(report.AllConverted());
        }
        EXPECT_EQ(Snapshot(folder.Path()), after) << static_cast<int>(kind);
    }
}

TEST(Job, SimRobotKindsConvertTheirFilesAndReportAFolderEntryByEntry) {
    TempFolder folder;
    folder.Write("walk.srm", Fixture("walk.srm"));
    folder.Write("leg.SRM", Fixture("raise_leg.srm"));
    folder.Write("a.rsf", kRoboScript);
    folder.Write("clip.txt", Fixture("raise_leg_clip.txt"));

    // Kind 5 writes a program beside each motion.
    JobReport report =
        RunJob(Request(ConvType::SimRobotToRoboBasic, {folder.Path() / "walk.srm", folder.Path() / "leg.SRM"}));
    ASSERT_EQ(report.items.size(), 2u);
    EXPECT_EQ(report.converted, 2u);
    EXPECT_EQ(folder.Read("walk.bas"), Expected(ConvType::SimRobotToRoboBasic, Fixture("walk.srm"),
                                                folder.Path() / "walk.srm", "walk.bas"));
    EXPECT_EQ(folder.Read("leg.bas"), Expected(ConvType::SimRobotToRoboBasic, Fixture("raise_leg.srm"),
                                               folder.Path() / "leg.SRM", "leg.bas"));

    // Kind 4 delivers the clip in memory (the clipboard, standard output).
    JobRequest clip = Request(ConvType::SimRobotToRoboBasicClip, {folder.Path() / "walk.srm"});
    clip.outputToMemory = true;
    report = RunJob(clip);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_TRUE(report.items[0].converted);
    EXPECT_FALSE(report.items[0].written.has_value());
    EXPECT_EQ(report.items[0].output,
              Expected(ConvType::SimRobotToRoboBasicClip, Fixture("walk.srm"), folder.Path() / "walk.srm",
                       "walk" + std::string(RowOf(ConvType::SimRobotToRoboBasicClip).naming.suffix)));

    // Kind 3 into a chosen file.
    JobRequest toSrm = Request(ConvType::RoboBasicClipToSimRobot, {folder.Path() / "clip.txt"});
    toSrm.output = folder.Path() / "out.srm";
    report = RunJob(toSrm);
    EXPECT_EQ(report.converted, 1u);
    EXPECT_EQ(folder.Read("out.srm"), Expected(ConvType::RoboBasicClipToSimRobot, Fixture("raise_leg_clip.txt"),
                                               folder.Path() / "clip.txt", "out.srm"));

    // A folder under kinds 3, 4 and 5: each ".rsf" entry is reported, and
    // nothing is written.
    const auto before = Snapshot(folder.Path());
    for (const ConvType kind :
         {ConvType::RoboBasicClipToSimRobot, ConvType::SimRobotToRoboBasicClip, ConvType::SimRobotToRoboBasic}) {
        JobRequest request = Request(kind, {folder.Path()});
        request.outputToMemory = kind == ConvType::SimRobotToRoboBasicClip;
        report = RunJob(request);
        ASSERT_EQ(report.items.size(), 1u) << static_cast<int>(kind);
        EXPECT_EQ(report.items[0].input, PathToUtf8(folder.Path() / "a.rsf"));
        EXPECT_EQ(Codes(report.items[0]), std::vector<DiagCode>{DiagCode::FolderNotForKind});
        EXPECT_EQ(report.failed, 1u);
        EXPECT_EQ(report.items[0].output, "");
    }
    EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST(Job, ParallelRunGivesTheBytesAndOrderOfASerialOne) {
    std::map<std::string, std::string> results[2];
    std::vector<std::string> orders[2];
    for (int run = 0; run < 2; ++run) {
        TempFolder folder;
        for (int i = 0; i < 60; ++i) {
            std::string name = "m";  // appended: GCC 12 warns (-Wrestrict) at "m" + std::string
            name += std::to_string(i * 7919 % 61) + (i % 3 == 0 ? ".RSF" : ".rsf");
            std::string script = kRoboScript + "SPEED " + std::to_string(i % 15) + "\r";
            folder.Write(name, i % 11 == 0 ? kSimulator : script);
        }
        JobRequest request = Request(ConvType::RoboScriptToProgramSimulator, {folder.Path()});
        request.threads = run == 0 ? 1 : 8;
        Recorder recorder;
        const JobReport report = RunJob(request, &recorder);
        EXPECT_EQ(report.items.size(), 60u);
        for (const JobItem& item : report.items) {
            orders[run].push_back(PathToUtf8(fs::path(item.input).filename()) + (item.converted ? "+" : "-"));
        }
        EXPECT_TRUE(std::is_sorted(recorder.inputs.begin(), recorder.inputs.end()));
        results[run] = Snapshot(folder.Path());
        EXPECT_FALSE(HasTemporaryFiles(folder.Path()));
    }
    EXPECT_EQ(orders[0], orders[1]);
    EXPECT_EQ(results[0], results[1]);
}

#ifndef _WIN32  // folder modes are POSIX
TEST(Job, EmptyAndUnlistableFolders) {
    TempFolder folder;
    folder.Write("readme.txt", "x");
    JobReport report = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {folder.Path()}));
    EXPECT_TRUE(report.items.empty());
    ASSERT_EQ(report.runDiagnostics.size(), 1u);
    EXPECT_EQ(report.runDiagnostics[0].code, DiagCode::FolderEmpty);
    EXPECT_EQ(report.runDiagnostics[0].severity, Severity::Warning);
    EXPECT_EQ(report.runDiagnostics[0].file, PathToUtf8(folder.Path()));

    // A folder that cannot be listed, made two ways: by its mode, which root
    // ignores, and by leaving the process no free file descriptor to open it
    // with, which binds root too.
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    folder.Write("locked/a.rsf", kRoboScript);
    const auto before = Snapshot(folder.Path());
    auto expectUnlistable = [&](const JobReport& r, const char* how) {
        EXPECT_TRUE(r.items.empty()) << how;
        ASSERT_EQ(r.runDiagnostics.size(), 1u) << how;
        EXPECT_EQ(r.runDiagnostics[0].code, DiagCode::FolderUnreadable) << how;
        EXPECT_EQ(r.runDiagnostics[0].severity, Severity::Error) << how;
        EXPECT_EQ(r.runDiagnostics[0].file, PathToUtf8(locked)) << how;
        EXPECT_FALSE(r.runDiagnostics[0].detail.empty()) << how;  // the system's reason
        EXPECT_FALSE(r.AllConverted()) << how;
        EXPECT_EQ(Snapshot(folder.Path()), before) << how;
    };

    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit noFiles = files;
    noFiles.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &noFiles), 0);
    report = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {locked}));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    expectUnlistable(report, "no file descriptor left");

    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    const bool modeBinds = ::access(locked.c_str(), R_OK) != 0;
    if (modeBinds) report = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {locked}));
    ::chmod(locked.c_str(), 0755);
    if (modeBinds) {
        expectUnlistable(report, "mode 000");
    } else {
        std::cout << "[   NOTE   ] running with rights that ignore folder permissions: mode 000 not tried\n";
    }
}
#endif

// ---- what a run never does (each checked on disk afterwards) -----------------------

struct SafetyCase {
    const char* name;
    ConvType kind;
    std::vector<std::pair<std::string, std::string>> files;  // created before the run
    std::vector<std::string> inputs;                          // relative; "" is the folder itself
    std::optional<std::string> output;                        // relative
    // Per item in report order: the expected error code, or nothing for converted.
    std::vector<std::optional<DiagCode>> outcome;
    std::vector<std::pair<std::string, std::string>> written;  // name -> the input whose conversion it holds
    std::string detail0;  // for the first failed item: its detail
};

TEST(Job, NeverOverwritesInputsOrEarlierOutputs) {
    const std::vector<SafetyCase> cases = {
        // The user's own x_QW7.rsf beside x.rsf: converting x.rsf would
        // replace it, so x.rsf is refused; x_QW7.rsf itself converts.
        {"output is a listed input", ConvType::ValuesOnly,
         {{"x.rsf", kSimulator}, {"x_QW7.rsf", kRoboScript}}, {""}, std::nullopt,
         {DiagCode::TargetIsInput, std::nullopt}, {{"x_QW7_rs.rsf", "x_QW7.rsf"}}, "x_QW7.rsf"},
        {"output is a named input", ConvType::ValuesOnly,
         {{"x.rsf", kSimulator}, {"x_QW7.rsf", kRoboScript}}, {"x.rsf", "x_QW7.rsf"}, std::nullopt,
         {DiagCode::TargetIsInput, std::nullopt}, {{"x_QW7_rs.rsf", "x_QW7.rsf"}}, "x_QW7.rsf"},
#ifndef _WIN32
        // Names that differ only in letter case are one file on Windows.
        {"two inputs, one output", ConvType::RoboScriptToProgramSimulator,
         {{"walk.RSF", kRoboScript}, {"walk.rsf", kRoboScript + "'2\r"}}, {""}, std::nullopt,
         {std::nullopt, DiagCode::OutputCollision}, {{"walk_QW7.rsf", "walk.RSF"}}, "walk.RSF"},
#endif
        {"a.rsf.bak and a.bak.rsf", ConvType::RoboScriptToProgramSimulator,
         {{"a.rsf.bak", kRoboScript}, {"a.bak.rsf", kRoboScript + "'2\r"}}, {""}, std::nullopt,
         {std::nullopt, DiagCode::OutputCollision}, {{"a.bak_QW7.rsf", "a.bak.rsf"}}, "a.bak.rsf"},
        {"-o is the input", ConvType::RoboScriptToProgramSimulator, {{"w.rsf", kRoboScript}}, {"w.rsf"},
         "w.rsf", {DiagCode::TargetIsInput}, {}, "w.rsf"},
        {"-o is the input by another path", ConvType::RoboScriptToProgramSimulator,
         {{"w.rsf", kRoboScript}}, {"w.rsf"}, "./sub/../w.rsf", {DiagCode::TargetIsInput}, {}, "w.rsf"},
        {"earlier outputs are ordinary entries", ConvType::ProgramSimulatorToRoboScript,
         {{"walk_rs.rsf", kSimulator}}, {""}, std::nullopt, {std::nullopt},
         {{"walk_rs_rs.rsf", "walk_rs.rsf"}}, ""},
    };
    for (const SafetyCase& c : cases) {
        TempFolder folder;
        fs::create_directory(folder.Path() / "sub");
        for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
        auto expected = Snapshot(folder.Path());
        std::vector<fs::path> inputs;
        for (const std::string& in : c.inputs) inputs.push_back(in.empty() ? folder.Path() : folder.Path() / in);
        JobRequest request = Request(c.kind, inputs);
        if (c.output) request.output = folder.Path() / *c.output;
        const JobReport report = RunJob(request);

        ASSERT_EQ(report.items.size(), c.outcome.size()) << c.name;
        bool firstFailure = true;
        for (std::size_t i = 0; i < c.outcome.size(); ++i) {
            const JobItem& item = report.items[i];
            if (!c.outcome[i]) {
                EXPECT_TRUE(item.converted) << c.name << " item " << i;
                continue;
            }
            EXPECT_FALSE(item.converted) << c.name << " item " << i;
            EXPECT_EQ(Codes(item), std::vector<DiagCode>{*c.outcome[i]}) << c.name << " item " << i;
            if (firstFailure && !item.diagnostics.empty()) {
                EXPECT_EQ(item.diagnostics[0].detail, PathToUtf8(folder.Path() / c.detail0)) << c.name;
                firstFailure = false;
            }
        }
        for (const auto& [name, from] : c.written) {
            const std::string source = folder.Read(from);
            expected[name] = Expected(c.kind, source, folder.Path() / from, name);
        }
        EXPECT_EQ(Snapshot(folder.Path()), expected) << c.name;
    }
}

// A folder converted twice: the second run reads the first run's outputs,
// which are of the other dialect, skips them and replaces them with the
// same bytes. Anything it converts, or was named by the user, stays safe.
TEST(Job, AFolderCanBeConvertedAgain) {
    struct Again {
        ConvType kind;
        std::string good;
        std::string output;
    };
    for (const Again& again : {Again{ConvType::RoboScriptToProgramSimulator, kRoboScript, "_QW7.rsf"},
                               Again{ConvType::ProgramSimulatorToRoboScript, kSimulator, "_rs.rsf"}}) {
        TempFolder folder;
        folder.Write("a.rsf", again.good);
        folder.Write("b.rsf", again.good + "'b\r");
        fs::create_directory(folder.Path() / "x.rsf.dir");
        const JobReport first = RunJob(Request(again.kind, {folder.Path()}));
        ASSERT_TRUE(first.AllConverted());
        ASSERT_EQ(first.converted, 2u);
        const auto afterFirst = Snapshot(folder.Path());
        folder.Write("a" + again.output, "stale");  // an old result is replaced
        const JobReport second = RunJob(Request(again.kind, {folder.Path()}));
        EXPECT_TRUE(second.AllConverted()) << static_cast<int>(again.kind);
        EXPECT_EQ(second.converted, 2u);
        EXPECT_EQ(second.skipped, 2u);
        ASSERT_EQ(second.items.size(), 4u);
        for (const JobItem& item : second.items) {
            if (!item.skipped) continue;
            EXPECT_EQ(item.diagnostics.size(), 1u);
            EXPECT_EQ(item.diagnostics[0].severity, Severity::Warning);
        }
        EXPECT_EQ(Snapshot(folder.Path()), afterFirst) << static_cast<int>(again.kind);
    }

    // Still refused: an output over an entry the run converts (the user's
    // own roboScript named like an output) and over a file named by the user.
    TempFolder mine;
    mine.Write("w.rsf", kRoboScript);
    mine.Write("w_QW7.rsf", kRoboScript + "'mine\r");
    const JobReport listed = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {mine.Path()}));
    ASSERT_EQ(listed.items.size(), 2u);
    EXPECT_EQ(Codes(listed.items[0]), std::vector<DiagCode>{DiagCode::TargetIsInput});
    EXPECT_TRUE(listed.items[1].converted);
    EXPECT_EQ(mine.Read("w_QW7.rsf"), kRoboScript + "'mine\r");

    TempFolder named;
    named.Write("v.rsf", kRoboScript);
    named.Write("v_QW7.rsf", kSimulator);
    const JobReport given = RunJob(
        Request(ConvType::RoboScriptToProgramSimulator, {named.Path() / "v.rsf", named.Path() / "v_QW7.rsf"}));
    ASSERT_EQ(given.items.size(), 2u);
    EXPECT_EQ(Codes(given.items[0]), std::vector<DiagCode>{DiagCode::TargetIsInput});
    EXPECT_EQ(Codes(given.items[1]), std::vector<DiagCode>{DiagCode::NotRoboScript});
    EXPECT_FALSE(given.items[1].skipped);
    EXPECT_EQ(named.Read("v_QW7.rsf"), kSimulator);
}

// values keeps the dialect, so its earlier outputs are scripts it would
// take again: a folder run passes over the names it writes, each with one
// note, and replaces them; a file the user names is converted whatever its name.
TEST(Job, AValuesFolderRunPassesOverItsOwnOutputs) {
    TempFolder folder;
    folder.Write("a.rsf", kRoboScript);
    folder.Write("b.rsf", kSimulator);
    const JobReport first = RunJob(Request(ConvType::ValuesOnly, {folder.Path()}));
    ASSERT_TRUE(first.AllConverted());
    ASSERT_EQ(first.converted, 2u);
    ASSERT_TRUE(fs::exists(folder.Path() / "a_rs.rsf"));
    ASSERT_TRUE(fs::exists(folder.Path() / "b_QW7.rsf"));
    const auto afterFirst = Snapshot(folder.Path());
    folder.Write("a_rs.rsf", kRoboScript + "'older\r");  // an old result is replaced
    // A roboScript named like a Programming Simulator output is the user's own.
    folder.Write("c_QW7.rsf", kRoboScript);

    const JobReport second = RunJob(Request(ConvType::ValuesOnly, {folder.Path()}));
    EXPECT_TRUE(second.AllConverted());
    EXPECT_EQ(second.converted, 3u);
    EXPECT_EQ(second.skipped, 2u);
    EXPECT_EQ(second.failed, 0u);
    for (const JobItem& item : second.items) {
        if (!item.skipped) continue;
        EXPECT_EQ(Codes(item), std::vector<DiagCode>{DiagCode::EarlierOutput}) << item.input;
        EXPECT_EQ(item.diagnostics[0].severity, Severity::Warning);
    }
    EXPECT_EQ(folder.Read("c_QW7.rsf"), kRoboScript);
    EXPECT_TRUE(fs::exists(folder.Path() / "c_QW7_rs.rsf"));
    fs::remove(folder.Path() / "c_QW7.rsf");
    fs::remove(folder.Path() / "c_QW7_rs.rsf");
    EXPECT_EQ(Snapshot(folder.Path()), afterFirst);

    const JobReport named = RunJob(Request(ConvType::ValuesOnly, {folder.Path() / "a_rs.rsf"}));
    ASSERT_EQ(named.items.size(), 1u);
    EXPECT_TRUE(named.items[0].converted);
    EXPECT_TRUE(fs::exists(folder.Path() / "a_rs_rs.rsf"));
}

// A failure that names an earlier input (the one it would overwrite, or the
// one whose output it would replace) names it however far back that input
// was listed: here a hundred inputs lie between them.
TEST(Job, AFailureNamesAnInputReportedLongBefore) {
    struct Case {
        const char* name;
        ConvType kind;
        std::pair<std::string, std::string> first;
        std::pair<std::string, std::string> last;
        DiagCode code;
    };
    const Case cases[] = {
        {"collision", ConvType::RoboScriptToProgramSimulator, {"a.bak.rsf", kRoboScript}, {"a.rsf.bak", kRoboScript},
         DiagCode::OutputCollision},
        {"target is an input", ConvType::ValuesOnly, {"x_QW7.rsf", kRoboScript}, {"x.rsf", kSimulator},
         DiagCode::TargetIsInput},
    };
    for (const Case& c : cases) {
        for (const unsigned threads : {1u, 8u}) {
            TempFolder folder;
            std::vector<fs::path> inputs{folder.Write(c.first.first, c.first.second)};
            for (int i = 0; i < 100; ++i) {
                inputs.push_back(folder.Write(std::to_string(i) + "f.rsf", c.first.second));
            }
            inputs.push_back(folder.Write(c.last.first, c.last.second));
            JobRequest request = Request(c.kind, inputs);
            request.threads = threads;
            const JobReport report = RunJob(request);
            ASSERT_EQ(report.items.size(), 102u) << c.name;
            const JobItem& last = report.items.back();
            EXPECT_FALSE(last.converted) << c.name;
            ASSERT_EQ(Codes(last), std::vector<DiagCode>{c.code}) << c.name;
            EXPECT_EQ(last.diagnostics[0].detail, PathToUtf8(inputs.front())) << c.name << " threads " << threads;
            EXPECT_EQ(report.items.front().input, PathToUtf8(inputs.front())) << c.name;
        }
    }
}

#ifndef _WIN32  // links, FIFOs and file modes are POSIX
TEST(Job, NeverReplacesWhatIsNotAPlainWritableFile) {
    TempFolder folder;
    for (const char* name : {"a.rsf", "b.rsf", "c.rsf", "d.rsf", "e.rsf"}) folder.Write(name, kSimulator);
    folder.Write("kept.txt", "the link's target");
    fs::create_symlink("kept.txt", folder.Path() / "a.bas");  // a derived name that is a link
    ASSERT_EQ(::mkfifo((folder.Path() / "b.bas").c_str(), 0644), 0);
    fs::create_directory(folder.Path() / "c.bas");
    folder.Write("d.bas", "read-only");
    ASSERT_EQ(::chmod((folder.Path() / "d.bas").c_str(), 0444), 0);
    folder.Write("e.bas", "private");
    ASSERT_EQ(::chmod((folder.Path() / "e.bas").c_str(), 0600), 0);
    auto expected = Snapshot(folder.Path());

    const JobReport report = RunJob(Request(ConvType::ProgramSimulatorToRoboBasic, {folder.Path()}));
    ASSERT_EQ(report.items.size(), 5u);
    const std::vector<std::vector<DiagCode>> codes{{DiagCode::TargetNotRegularFile},
                                                   {DiagCode::TargetNotRegularFile},
                                                   {DiagCode::TargetNotRegularFile},
                                                   {DiagCode::TargetReadOnly},
                                                   {}};
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(Codes(report.items[i]), codes[i]) << i;
    EXPECT_EQ(report.items[0].target, folder.Path() / "a.bas");

    expected["e.bas"] = Expected(ConvType::ProgramSimulatorToRoboBasic, kSimulator, folder.Path() / "e.rsf", "e.bas");
    EXPECT_EQ(Snapshot(folder.Path()), expected);
    EXPECT_FALSE(HasTemporaryFiles(folder.Path()));
    struct stat st {};
    ASSERT_EQ(::lstat((folder.Path() / "e.bas").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);  // the replaced file's bits
    ASSERT_EQ(::lstat((folder.Path() / "d.bas").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    // A device given as the destination.
    JobRequest toDevice = Request(ConvType::ProgramSimulatorToRoboBasic, {folder.Path() / "a.rsf"});
    toDevice.output = "/dev/null";
    const JobReport device = RunJob(toDevice);
    ASSERT_EQ(device.items.size(), 1u);
    EXPECT_EQ(Codes(device.items[0]), std::vector<DiagCode>{DiagCode::TargetNotRegularFile});
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
#endif

#ifndef _WIN32  // FIFOs and device links are POSIX
TEST(Job, ReadsOnlyRegularFilesWithinTheSizeLimit) {
    TempFolder folder;
    folder.Write("a.rsf", kRoboScript);
    folder.Write("big.rsf", kRoboScript + std::string(100, '\r'));
    ASSERT_EQ(::mkfifo((folder.Path() / "m.rsf").c_str(), 0644), 0);  // would hang a reader
    fs::create_symlink("/dev/zero", folder.Path() / "z.rsf");          // would never end
    JobRequest request = Request(ConvType::RoboScriptToProgramSimulator,
                                 {folder.Path(), folder.Path() / "missing.rsf"});
    request.maxInputSize = kRoboScript.size() + 10;
    const JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 5u);
    EXPECT_TRUE(report.items[0].converted);  // a.rsf
    EXPECT_EQ(Codes(report.items[1]), std::vector<DiagCode>{DiagCode::InputTooLarge});
    EXPECT_EQ(report.items[1].diagnostics[0].detail, std::to_string(request.maxInputSize));
    EXPECT_EQ(Codes(report.items[2]), std::vector<DiagCode>{DiagCode::NotRegularFile});  // m.rsf
    EXPECT_EQ(Codes(report.items[3]), std::vector<DiagCode>{DiagCode::NotRegularFile});  // z.rsf
    EXPECT_EQ(Codes(report.items[4]), std::vector<DiagCode>{DiagCode::NoSuchInput});
    EXPECT_EQ(report.items[4].input, PathToUtf8(folder.Path() / "missing.rsf"));
    EXPECT_EQ(report.converted, 1u);
    EXPECT_EQ(report.failed, 4u);
    EXPECT_TRUE(folder.Exists("a_QW7.rsf"));
    EXPECT_FALSE(folder.Exists("big_QW7.rsf"));

    // Bytes in hand obey the same limit.
    JobRequest text;
    text.row = &RowOf(ConvType::RoboScriptToProgramSimulator);
    text.inputs.push_back(JobInput::Text(std::string(64, 'x'), "-"));
    text.outputToMemory = true;
    text.maxInputSize = 63;
    EXPECT_EQ(Codes(RunJob(text).items.at(0)), std::vector<DiagCode>{DiagCode::InputTooLarge});
}
#endif

// An input that does not fit in memory is reported and the run goes on.
// The run is made in a child process with a small address space; the large
// input is a sparse file, so nothing large is written or read. AddressSanitizer
// ends the process on a failed allocation instead of throwing std::bad_alloc,
// so this runs only in builds without it.
TEST(Job, AnInputThatRunsOutOfMemoryIsReportedAndTheRunGoesOn) {
#if !defined(__linux__)
    GTEST_SKIP() << "the address space limit is tried on Linux only";
#elif defined(SERVOLOOM_TEST_UNDER_ASAN)
    GTEST_SKIP() << "AddressSanitizer aborts on a failed allocation instead of throwing std::bad_alloc";
#else
    TempFolder folder;
    const fs::path big = folder.Write("big.rsf", kRoboScript);
    constexpr std::uintmax_t kBigSize = std::uintmax_t{2} << 30;
    fs::resize_file(big, kBigSize);
    folder.Write("small.rsf", kRoboScript);
    JobRequest request = Request(ConvType::RoboScriptToProgramSimulator, {folder.Path()});
    request.maxInputSize = kBigSize * 2;  // the memory, not the size limit, refuses it

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Room for a worker thread and the small input, none for the big one.
        std::ifstream status("/proc/self/status");
        std::uintmax_t usedKiB = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmSize:", 0) == 0) usedKiB = std::stoull(line.substr(7));
        }
        rlimit space{};
        ::getrlimit(RLIMIT_AS, &space);
        space.rlim_cur = static_cast<rlim_t>(usedKiB * 1024 + (std::uintmax_t{256} << 20));
        std::string summary;
        if (usedKiB == 0 || ::setrlimit(RLIMIT_AS, &space) != 0) {
            summary = "no address space limit";
        } else {
            const JobReport report = RunJob(request);
            for (const JobItem& item : report.items) {
                summary += PathToUtf8(fs::path(item.input).filename()) + ":";
                if (item.converted) summary += "converted";
                for (const Diagnostic& d : item.diagnostics) summary += std::to_string(static_cast<int>(d.code));
                summary += ' ';
            }
        }
        const bool sent = ::write(pipeEnds[1], summary.data(), summary.size()) == static_cast<ssize_t>(summary.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string summary;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) summary.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status << ": " << summary;

    EXPECT_EQ(summary, "big.rsf:" + std::to_string(static_cast<int>(DiagCode::OutOfMemory)) + " small.rsf:converted ");
    EXPECT_FALSE(folder.Exists("big_QW7.rsf"));
    EXPECT_EQ(folder.Read("small_QW7.rsf"), Expected(ConvType::RoboScriptToProgramSimulator, kRoboScript,
                                                     folder.Path() / "small.rsf", "small_QW7.rsf"));
    EXPECT_EQ(fs::file_size(big), kBigSize);
    EXPECT_EQ(folder.EntryCount(), 3);  // no temporary file
#endif
}

#ifndef _WIN32  // file size limits are POSIX
TEST(Job, FailedWritesLeaveTheOldFileWholeAndNoTemporaryFile) {
    TempFolder folder;
    folder.Write("a.rsf", kRoboScript + std::string(4096, '\r'));
    folder.Write("a_QW7.rsf", "older result");
    JobReport report;
    {
        FileSizeLimit limit(64);  // a full disk, for root too
        report = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {folder.Path() / "a.rsf"}));
    }
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(Codes(report.items[0]), std::vector<DiagCode>{DiagCode::CannotWrite});
    EXPECT_FALSE(report.items[0].diagnostics[0].detail.empty());  // the system's reason
    EXPECT_EQ(folder.Read("a_QW7.rsf"), "older result");
    EXPECT_EQ(folder.EntryCount(), 2);
}
#endif

#ifndef _WIN32  // 255-byte names pass MAX_PATH on Windows
TEST(Job, LongestNamesCanBeWritten) {
    TempFolder folder;
    const std::string stem(247, 'n');  // the output's name is 255 bytes
    folder.Write(stem + ".rsf", kRoboScript);
    const JobReport report =
        RunJob(Request(ConvType::RoboScriptToProgramSimulator, {folder.Path() / (stem + ".rsf")}));
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_TRUE(report.items[0].converted);
    EXPECT_EQ(folder.Read(stem + "_QW7.rsf"), Expected(ConvType::RoboScriptToProgramSimulator, kRoboScript,
                                                       folder.Path() / (stem + ".rsf"), stem + "_QW7.rsf"));
    EXPECT_EQ(folder.EntryCount(), 2);
}
#endif

TEST(Job, TextInputsGoToTheGivenFileOrIntoTheReport) {
    TempFolder folder;
    const std::string text = "This is roboScript file\nDo not edit this contents !\n'x\n";
    JobRequest request;
    request.row = &RowOf(ConvType::RoboScriptToProgramSimulator);
    request.options = DefaultOptionsFor(request.row->kind);
    request.inputs.push_back(JobInput::Text(text, "dropped"));
    request.output = folder.Path() / "chosen.rsf";
    JobReport report = RunJob(request);
    ASSERT_EQ(report.items.size(), 1u);
    EXPECT_EQ(report.items[0].input, "dropped");
    EXPECT_EQ(report.items[0].written, folder.Path() / "chosen.rsf");
    const std::string written = folder.Read("chosen.rsf");
    EXPECT_FALSE(written.empty());

    request.output.reset();
    report = RunJob(request);
    EXPECT_EQ(Codes(report.items.at(0)), std::vector<DiagCode>{DiagCode::NoTarget});

    request.output = folder.Path() / "chosen.rsf";
    request.outputToMemory = true;
    report = RunJob(request);
    EXPECT_TRUE(report.items.at(0).converted);
    EXPECT_EQ(report.items[0].output, written);  // the same name quoted, nothing written
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(Job, ACancelledRunReportsEveryInputAndWritesNothing) {
    TempFolder folder;
    for (const char* name : {"a.rsf", "b.rsf", "c.rsf"}) folder.Write(name, kRoboScript);
    const std::atomic<bool> cancel{true};
    Recorder recorder;
    const JobReport report = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {folder.Path()}), &recorder, &cancel);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.failed, 3u);
    EXPECT_EQ(recorder.order, (std::vector<std::size_t>{0, 1, 2}));
    for (const JobItem& item : report.items) EXPECT_EQ(Codes(item), std::vector<DiagCode>{DiagCode::Cancelled});
    EXPECT_EQ(folder.EntryCount(), 3);
}

// ---- a run of many outputs -----------------------------------------------------

#ifdef SERVOLOOM_TEST_SYSTEM_CALL_FAULTS
// A folder run writes every output under a temporary name, puts them all on
// the disk with one flush of the file system, and only then renames them.
// Here that flush fails, or the process is ended while it flushes: no target
// changes either way. The folder holds more outputs than the run ever had
// waiting at once before, and earlier outputs to be replaced.
class FlushedTogether : public ::testing::Test {
protected:
    static constexpr int kScripts = 300;

    void SetUp() override {
        for (int i = 0; i < kScripts; ++i) {
            const std::string stem = "s" + std::to_string(1000 + i);
            folder.Write(stem + ".rsf", kRoboScript + "'" + std::to_string(i) + "\r");
            // Every third one was converted before; the run replaces it.
            if (i % 3 == 0) folder.Write(stem + "_QW7.rsf", kSimulator);
        }
        before = Snapshot(folder.Path());
    }

    // Runs rs2ps on the folder in a child process after `setUp`, and
    // returns its exit status; the report comes back through `report`, one
    // line per item: its input's name, then "written" or its diagnostics.
    int RunInChild(const std::function<void()>& setUp, std::vector<std::string>& report) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            setUp();
            const JobReport run = RunJob(Request(ConvType::RoboScriptToProgramSimulator, {folder.Path()}));
            std::string lines;
            for (const JobItem& item : run.items) {
                lines += PathToUtf8(fs::path(PathFromUtf8(item.input)).filename());
                if (item.written) lines += " written";
                for (const Diagnostic& d : item.diagnostics) {
                    lines += " " + std::to_string(static_cast<int>(d.code)) + ":" + d.detail;
                }
                lines += '\n';
            }
            for (std::size_t done = 0; done < lines.size();) {
                const ssize_t n = ::write(pipeEnds[1], lines.data() + done, lines.size() - done);
                if (n <= 0) ::_exit(3);
                done += static_cast<std::size_t>(n);
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        int status = -1;
        if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            report.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return status;
    }

    TempFolder folder;
    std::map<std::string, std::string> before;
};

TEST_F(FlushedTogether, AFailedFlushIsReportedForEveryOutputAndNothingIsRenamed) {
    std::vector<std::string> report;
    const int status = RunInChild([] {
        if (!FailSystemCall(SYS_syncfs, EIO)) ::_exit(2);
    }, report);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(report.size(), std::size_t{kScripts + kScripts / 3});
    const std::string failed =
        " " + std::to_string(static_cast<int>(DiagCode::CannotWrite)) + ":" + std::error_code(EIO, std::generic_category()).message();
    const std::string skipped = " " + std::to_string(static_cast<int>(DiagCode::NotRoboScript)) + ":";
    int failures = 0;
    for (const std::string& line : report) {
        const std::string name = line.substr(0, line.find(' '));
        if (name.find("_QW7") != std::string::npos) {
            EXPECT_EQ(line, name + skipped);
        } else {
            EXPECT_EQ(line, name + failed);
            ++failures;
        }
    }
    EXPECT_EQ(failures, kScripts);
    EXPECT_EQ(Snapshot(folder.Path()), before);  // no output renamed, no temporary file left
}

TEST_F(FlushedTogether, ARunEndedWhileItFlushesLeavesEveryTargetAsItWas) {
    std::vector<std::string> report;
    const int status = RunInChild([] {
        sys::InstallTemporaryFileCleanup();
        // Ctrl-C at the worst moment: every output written, none renamed.
        std::signal(SIGSYS, [](int) { ::raise(SIGTERM); });
        if (!TrapSystemCall(SYS_syncfs)) ::_exit(2);
    }, report);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(report.empty());
    // The targets as they were, and every temporary file removed.
    EXPECT_EQ(Snapshot(folder.Path()), before);
}
#endif

}  // namespace
}  // namespace servoloom
