// The job's output planning: files with random names (from a small
// alphabet, so that letter cases, ".rsf" in odd places and collisions are
// common) converted as a folder run or as named inputs. Whatever the names,
// no input may change, no two inputs may get one output, no output may be
// an input, every input is either written or reported, and no temporary
// file is left.
//   byte 0: the kind (0, 1, 2 or 6) and whether the folder or the files are given
//   then names separated by '/', each byte mapped into the alphabet

#include "kinds/Kinds.h"
#include "FuzzSupport.h"

#include "core/FileIo.h"
#include "core/Job.h"
#include "core/PathText.h"

#include <map>
#include <set>

namespace {

using namespace servoloom;
namespace fs = std::filesystem;

constexpr std::string_view kAlphabet = "aAbB.rRsSfF_Q7";
constexpr ConvType kKinds[4] = {ConvType::RoboScriptToProgramSimulator, ConvType::ProgramSimulatorToRoboScript,
                                ConvType::ProgramSimulatorToRoboBasic, ConvType::ValuesOnly};

const std::string kMark("\0\0\x03", 3);
const std::string kRoboScript = "This is roboScript file\r\nDo not edit this contents !" + kMark + "SPEED 5\r";
const std::string kSimulator = "This is roboScripts file!\r\nDo not edit this contents!\r\nSPEED 2\r\n";

std::vector<std::string> Names(std::string_view data) {
    std::vector<std::string> names;
    std::string name;
    auto flush = [&] {
        if (name.empty() || name == "." || name == "..") name += "x";
        if (names.size() < 16) names.push_back(name);
        name.clear();
    };
    for (const char c : data) {
        if (c == '/') {
            flush();
        } else if (name.size() < 24) {
            name += kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
        }
    }
    flush();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ConvType kind = kKinds[data[0] & 3];
    const bool asFolder = data[0] & 4;
    const std::vector<std::string> names = Names(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    const fs::path folder = fuzz::ScratchFolder::Get() / "planning";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::map<fs::path, std::string> inputs;  // every file made, with its bytes
    std::set<std::string> made;               // their names as the file system tells them apart
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path file = folder / names[i];
        std::string key = names[i];
#ifdef _WIN32
        // Names that differ only in letter case or trailing dots are one file here.
        for (char& c : key) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        while (key.size() > 1 && key.back() == '.') key.pop_back();
#endif
        if (!made.insert(key).second) continue;
        std::string bytes = (i % 2 == 0 ? kRoboScript : kSimulator) + "'" + std::to_string(i) + "\r";
        if (!WriteFileAtomic(file, bytes)) continue;
        inputs[file] = std::move(bytes);
    }

    JobRequest request;
    request.row = &RowOf(kind);
    request.options = DefaultOptionsFor(kind);
    request.threads = 2;
    if (asFolder) {
        request.inputs.push_back(JobInput::File(folder));
    } else {
        for (const std::string& name : names) request.inputs.push_back(JobInput::File(folder / name));
    }
    const JobReport report = RunJob(request);

    std::set<fs::path> written;
    for (const JobItem& item : report.items) {
        fuzz::Require(item.converted == item.written.has_value(), "a converted input has its file, no other");
        fuzz::Require(item.converted || !item.diagnostics.empty(), "an input not converted says why");
        if (!item.written) continue;
        fuzz::Require(written.insert(*item.written).second, "no two inputs share an output");
        fuzz::Require(!inputs.count(*item.written), "no output is an input");
        fuzz::Require(item.written->parent_path() == folder, "outputs stay beside their inputs");
    }
    fuzz::Require(report.converted + report.failed + report.skipped == report.items.size(), "every input counted once");
    for (const auto& [file, bytes] : inputs) {
        fuzz::Require(ReadFileBytes(file) == bytes, "inputs keep their bytes");
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        fuzz::Require(PathToUtf8(entry.path().filename()).rfind(std::string(kTemporaryPrefix), 0) != 0,
                      "no temporary file is left");
    }
    return 0;
}
