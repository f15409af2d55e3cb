// What servoloom-cli refuses, and what it leaves on disk: every case runs
// in a fresh folder and is checked by the exit status, the messages, and
// the bytes of every file afterwards (new files hold exactly what the
// kind's conversion gives; nothing else changed; no temporary file left).

#include "CliRunner.h"
#include "DiskSnapshot.h"
#include "TempFolder.h"

#include "SafetySamples.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "FileSizeLimit.h"
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <functional>
#include <streambuf>

namespace servoloom {
namespace {

namespace fs = std::filesystem;

using samples::kRoboScript;
using samples::kSimulator;

// One file the run must create or replace; its expected bytes are worked out from the input, not
// stored in the table.
struct NewFile {
    std::string name;     // relative to the folder
    std::string from;     // the input file it was converted from
};

// One row of the table: what the folder holds beforehand, the command line, and what must be seen
// afterwards. Rows are filled in by position, so a new field belongs at the end with a default, or
// every row has to change.
struct SafetyCase {
    const char* what;
    // Used only to work out the expected bytes; the run itself takes its kind from args, so the
    // two must name the same conversion.
    ConvType kind;
    std::vector<std::pair<std::string, std::string>> files;  // made before the run
    std::function<void(const fs::path&)> prepare;            // links, FIFOs, modes
    std::vector<std::string> args;                           // "{}" stands for the folder
    int status;
    std::vector<std::string> out;  // lines of standard output ("{}" the folder)
    std::vector<std::string> err;  // parts of standard error ("{}" the folder)
    // Left empty when the run must leave the folder exactly as it was.
    std::vector<NewFile> written;
    // In bytes; 0 runs without a limit. When it is set, noFileDescriptors is not looked at.
    std::size_t fileSizeLimit = 0;
    bool noFileDescriptors = false;  // a folder cannot be listed, for root too
};

#ifndef _WIN32  // links, FIFOs, file modes and file size limits are POSIX
// Puts the folder's path in place of every "{}": with the folder /tmp/t, "{}/x.rsf" becomes
// "/tmp/t/x.rsf". Text without "{}" comes back unchanged.
std::string Fill(std::string text, const fs::path& folder) {
    for (std::size_t at; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, folder.string());
    return text;
}

// Each row is played in its own folder: make the files, take a snapshot, run, then add the files
// the row expects to that snapshot and compare it with the folder. A refused conversion that still
// touched a file therefore fails, even when its status and message are right.
TEST(CliSafety, CasesOfLostFilesAndFalseSuccess) {
    const std::vector<SafetyCase> cases = {
        {"a run never writes over its own input (folder)", ConvType::ValuesOnly,
         {{"x.rsf", kSimulator}, {"x_QW7.rsf", kRoboScript}}, nullptr, {"values", "{}"}, 1,
         {"{}/x_QW7_rs.rsf"},
         {"servoloom-cli: {}/x.rsf: not converted: its output {}/x_QW7.rsf is an input of this run and is never "
          "overwritten\n"},
         {{"x_QW7_rs.rsf", "x_QW7.rsf"}}},
        {"a run never writes over its own input (named inputs)", ConvType::ValuesOnly,
         {{"x.rsf", kSimulator}, {"x_QW7.rsf", kRoboScript}}, nullptr, {"values", "{}/x.rsf", "{}/x_QW7.rsf"}, 1,
         {"{}/x_QW7_rs.rsf"}, {"{}/x.rsf: not converted: its output {}/x_QW7.rsf is an input"},
         {{"x_QW7_rs.rsf", "x_QW7.rsf"}}},
        {"two inputs never share an output; the later is reported naming both",
         ConvType::RoboScriptToProgramSimulator, {{"walk.RSF", kRoboScript}, {"walk.rsf", kRoboScript + "'2\r"}},
         nullptr, {"rs2ps", "{}"}, 1, {"{}/walk_QW7.rsf"},
         {"servoloom-cli: {}/walk.rsf: not converted: its output {}/walk_QW7.rsf is already the output of "
          "{}/walk.RSF\n"},
         {{"walk_QW7.rsf", "walk.RSF"}}},
        {"-o naming the input", ConvType::RoboScriptToProgramSimulator, {{"w.rsf", kRoboScript}}, nullptr,
         {"rs2ps", "{}/w.rsf", "-o", "{}/w.rsf"}, 1, {},
         {"{}/w.rsf: not converted: its output {}/w.rsf is an input of this run"}, {}},
        {"-o naming a symbolic link", ConvType::RoboScriptToProgramSimulator,
         {{"w.rsf", kRoboScript}, {"real.txt", "kept"}},
         [](const fs::path& f) { fs::create_symlink("real.txt", f / "link.rsf"); },
         {"rs2ps", "{}/w.rsf", "-o", "{}/link.rsf"}, 1, {},
         {"{}/w.rsf: not converted: {}/link.rsf is not a regular file and is never replaced"}, {}},
        {"a derived name that is a FIFO", ConvType::ProgramSimulatorToRoboBasic, {{"w.rsf", kSimulator}},
         [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "w.bas").c_str(), 0644), 0); }, {"ps2bas", "{}/w.rsf"}, 1,
         {}, {"{}/w.bas is not a regular file and is never replaced"}, {}},
        {"-o naming a device", ConvType::RoboScriptToProgramSimulator, {{"w.rsf", kRoboScript}}, nullptr,
         {"rs2ps", "{}/w.rsf", "-o", "/dev/null"}, 1, {}, {"/dev/null is not a regular file"}, {}},
        {"a read-only output file", ConvType::ProgramSimulatorToRoboBasic,
         {{"w.rsf", kSimulator}, {"w.bas", "protected"}},
         [](const fs::path& f) { ASSERT_EQ(::chmod((f / "w.bas").c_str(), 0444), 0); }, {"ps2bas", "{}/w.rsf"}, 1,
         {}, {"{}/w.rsf: not converted: {}/w.bas is read-only and is not replaced\n"}, {}},
        {"a full disk keeps the old file whole", ConvType::ProgramSimulatorToRoboBasic,
         {{"w.rsf", kSimulator}, {"w.bas", "old program"}}, nullptr, {"ps2bas", "{}/w.rsf"}, 1, {},
         {"{}/w.rsf: not converted: {}/w.bas cannot be written: "}, {}, 16},
        {"the longest names can be written", ConvType::RoboScriptToProgramSimulator,
         {{std::string(247, 'n') + ".rsf", kRoboScript}}, nullptr, {"rs2ps", "{}"}, 0,
         {"{}/" + std::string(247, 'n') + "_QW7.rsf"}, {},
         {{std::string(247, 'n') + "_QW7.rsf", std::string(247, 'n') + ".rsf"}}},
        {"a FIFO and a link to an endless device are reported, the run goes on",
         ConvType::RoboScriptToProgramSimulator, {{"a.rsf", kRoboScript}},
         [](const fs::path& f) {
             // Opening a FIFO for reading normally waits for a writer, and none ever comes here,
             // so a run that opened it like a file would hang.
             ASSERT_EQ(::mkfifo((f / "m.rsf").c_str(), 0644), 0);
             // Reading /dev/zero never reaches an end, so the link has to be turned down by what
             // it points to, not by its size or contents.
             fs::create_symlink("/dev/zero", f / "z.rsf");
         },
         {"rs2ps", "{}"}, 1, {"{}/a_QW7.rsf"},
         {"servoloom-cli: {}/m.rsf: not a regular file (only regular files are read)\n",
          "servoloom-cli: {}/z.rsf: not a regular file"},
         {{"a_QW7.rsf", "a.rsf"}}},
        {"an input over the size limit", ConvType::RoboScriptToProgramSimulator,
         {{"a.rsf", kRoboScript}, {"b.rsf", kRoboScript + std::string(200, '\r')}}, nullptr,
         {"rs2ps", "--max-input-size", "200", "{}"}, 1, {"{}/a_QW7.rsf"},
         {"{}/b.rsf: larger than the input size limit of 200 bytes (see --max-input-size)"},
         {{"a_QW7.rsf", "a.rsf"}}},
        {"an empty folder says so", ConvType::RoboScriptToProgramSimulator, {{"notes.txt", "x"}}, nullptr,
         {"rs2ps", "{}"}, 0, {}, {"{}: warning: no entry whose name contains \".rsf\": nothing to convert"}, {}},
        {"a folder that cannot be listed", ConvType::RoboScriptToProgramSimulator, {{"a/w.rsf", kRoboScript}},
         nullptr, {"rs2ps", "{}/a"}, 1, {}, {"servoloom-cli: {}/a: the folder cannot be listed: "}, {}, 0, true},
        {"printed names keep their folder and their bytes", ConvType::RoboScriptToProgramSimulator,
         {{"a/walk.rsf", kRoboScript}, {"b/walk.rsf", kRoboScript}, {"\x95\xe0.rsf", kRoboScript}}, nullptr,
         {"rs2ps", "{}/a/walk.rsf", "{}/b/walk.rsf", "{}/\x95\xe0.rsf"}, 0,
         {"{}/a/walk_QW7.rsf", "{}/b/walk_QW7.rsf", "{}/\x95\xe0_QW7.rsf"}, {},
         {{"a/walk_QW7.rsf", "a/walk.rsf"}, {"b/walk_QW7.rsf", "b/walk.rsf"},
          {"\x95\xe0_QW7.rsf", "\x95\xe0.rsf"}}},
        {"-o - writes to standard output", ConvType::SimRobotToRoboBasic, {{"w.srm", ""}}, nullptr,
         {"srm2bas", "{}/w.srm", "-o", "-"}, 0, {}, {}, {}},
    };
    for (const SafetyCase& c : cases) {
        TempFolder folder;
        // Some rows keep their files in a/ or b/, so both exist in every case before the files are
        // written.
        fs::create_directory(folder.Path() / "a");
        fs::create_directory(folder.Path() / "b");
        for (const auto& [name, bytes] : c.files) folder.Write(name, bytes);
        // Runs after the files are written, because some rows change the mode of one of them.
        if (c.prepare) c.prepare(folder.Path());
        // Taken after prepare and before the run, so that links, FIFOs and modes set up for the
        // row count as the starting state and not as something the run did.
        auto expected = Snapshot(folder.Path());
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(Fill(a, folder.Path()));

        CliResult r;
        if (c.fileSizeLimit > 0) {
            // The inner block drops the limit as soon as the run is over, before the checks below.
            FileSizeLimit limit(c.fileSizeLimit);
            r = RunCliWith(args);
        } else if (c.noFileDescriptors) {
            // Keeps the current limits so that they can be put back after the run.
            rlimit files{};
            ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
            rlimit none = files;
            // Only the soft limit goes to 0: nothing new can be opened, while descriptors already
            // open keep working. The hard limit stays, which is what lets the process raise the
            // soft one again.
            none.rlim_cur = 0;
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
            r = RunCliWith(args);
            // The limit holds for the whole process, so it is restored before the snapshot below
            // has to open the folder and before the next row starts.
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
        } else {
            r = RunCliWith(args);
        }

        EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
        // Standard output is compared whole, so the order of the lines counts and an extra line
        // fails. The one line "{}/a_QW7.rsf" becomes the folder's path, "/a_QW7.rsf" and a line
        // end.
        std::string out;
        for (const std::string& line : c.out) out += Fill(line, folder.Path()) + "\n";
        // A row ending in "-" sends the result itself to standard output, so the converted bytes
        // replace the list of names. The empty text passed below is the content of that row's
        // w.srm.
        if (c.args.back() == "-") {
            // The program itself, as it would have been written.
            out = ConvertedBytes(c.kind, "", folder.Path() / "w.srm", "w.bas");
            // Without this, a conversion that gave nothing would match an empty output and the row
            // would pass without showing anything.
            EXPECT_FALSE(out.empty());
        }
        EXPECT_EQ(r.out, out) << c.what;
        // Only parts are looked for, so a row can stop at "cannot be written: " and leave out the
        // system's own wording, which differs between platforms.
        for (const std::string& part : c.err) {
            EXPECT_NE(r.err.find(Fill(part, folder.Path())), std::string::npos) << c.what << "\n" << r.err;
        }
        // A row that lists no messages demands silence; a stray warning fails it.
        if (c.err.empty()) {
            EXPECT_EQ(r.err, "") << c.what;
        }
        // Calls the conversion directly on the input's bytes and enters the result under the new
        // name, replacing the old entry if there was one. The destination's name is passed too, as
        // a converted script can quote it.
        for (const NewFile& file : c.written) {
            expected[file.name] = ConvertedBytes(c.kind, folder.Read(file.from), folder.Path() / file.from,
                                                 FileNameText(folder.Path() / file.name));
        }
        // One comparison covers everything: a changed input, a missing result, an unexpected file
        // and a damaged older file all make the two differ.
        EXPECT_EQ(Snapshot(folder.Path()), expected) << c.what;
        EXPECT_FALSE(HasTemporaryFiles(folder.Path())) << c.what;
    }
}
#endif

// A stream that refuses every byte, as a full disk or a closed pipe does.
class FailingBuffer : public std::streambuf {
protected:
    // With no buffer set, each single character put into the stream arrives here; returning eof
    // makes the stream go bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Strings come this way instead of through overflow. Reporting 0 characters taken also makes
    // the stream go bad, so both overrides are needed to refuse every kind of write.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The conversions themselves can succeed here; it is the failed write to standard output that must
// turn the status into an error.
TEST(CliSafety, StandardOutputErrorsExitOne) {
    TempFolder folder;
    const auto srm = folder.Write(
        "w.srm", ReadFileBytes(fs::path(SERVOLOOM_TEST_DATA) / "simrobot" / "walk.srm").value_or("missing fixture"));
    const auto script = folder.Write("w.rsf", kRoboScript);
    // Each command gets a new stream, as one that has gone bad stays bad.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"srm2clip", srm.string()}, {"rs2ps", script.string()}}) {
        FailingBuffer buffer;
        // cli::RunCli is called directly because RunCliWith always supplies a string stream, which
        // would accept the output.
        std::ostream out(&buffer);
        std::istringstream in;
        std::ostringstream err;
        EXPECT_EQ(cli::RunCli(args, in, out, err), cli::kExitSomeFailed) << args[0];
        // The whole text is compared, so the failure must be reported exactly once, however many
        // writes were refused, and with no other message beside it.
        EXPECT_EQ(err.str(), "servoloom-cli: standard output: cannot be written\n") << args[0];
    }
}

}  // namespace
}  // namespace servoloom
