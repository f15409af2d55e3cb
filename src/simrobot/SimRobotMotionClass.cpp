#include "simrobot/SimRobotMotionClass.h"

#include "core/FileIo.h"
#include "core/PathText.h"
#include "core/Platform.h"
#include "core/ShiftJis.h"
#include "core/Text.h"
#include "robobasic/RoboBasicProgram.h"
#include "script/Rs2PsClass.h"

#include <algorithm>

namespace servoloom {

SimRobotMotionClass::SimRobotMotionClass() = default;

SimRobotMotionClass SimRobotMotionClass::FromFile(const std::filesystem::path& srmFile) {
    if (!ContainsNoCase(PathToUtf8(srmFile.filename()), ".srm")) return {};
    const std::optional<std::string> bytes = ReadFileBytes(srmFile);
    return FromFileBytes(srmFile, bytes ? std::string_view(*bytes) : std::string_view());
}

SimRobotMotionClass SimRobotMotionClass::FromFileBytes(const std::filesystem::path& srmFile, std::string_view bytes) {
    if (!ContainsNoCase(PathToUtf8(srmFile.filename()), ".srm")) return {};
    return FromSrmBytes(bytes);
}

namespace {

// Calls `take` with each non-empty line of .srm bytes. Frame lines are
// ASCII; the bytes are taken as they are. Splitting at every CR and LF and
// skipping empty pieces reads any line end, as turning them all into CR LF
// first would, without copying the file.
template <typename Take>
void ForEachSrmLine(std::string_view bytes, Take&& take) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        if (end > start) take(bytes.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t LineCount(std::string_view bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

}  // namespace

SimRobotMotionClass SimRobotMotionClass::FromSrmBytes(std::string_view bytes) {
    SimRobotMotionClass motion;
    motion.mMotion.reserve(LineCount(bytes));
    ForEachSrmLine(bytes, [&](std::string_view line) { motion.mMotion.emplace_back().SetSimRobotMotionData(line); });
    return motion;
}

void SimRobotMotionClass::AppendSrmClip(std::string_view bytes, std::string& clip) {
    // A clip statement needs only the frame before it, so two frames are
    // held instead of the motion: a frame takes some 200 bytes, a line as
    // short as "F" two.
    clip.reserve(clip.size() + LineCount(bytes) * 120);
    SimRobotFrameClass frames[2];
    std::size_t count = 0;
    ForEachSrmLine(bytes, [&](std::string_view line) {
        SimRobotFrameClass& frame = frames[count % 2];
        frame = SimRobotFrameClass();
        frame.SetSimRobotMotionData(line);
        if (count > 0) clip += frame.GetRoboBasicMotionData(frames[(count - 1) % 2]);
        ++count;
    });
}

SimRobotMotionClass SimRobotMotionClass::FromText(std::string_view clipText) {
    SimRobotMotionClass motion;
    motion.SetRoboBasicMotionData(ArrangeRoboBasicData(ToUTF8(clipText)));
    return motion;
}

SimRobotMotionClass SimRobotMotionClass::FromClipBytes(std::string_view bytes) { return FromText(bytes); }

void SimRobotMotionClass::SetSimRobotMotionData(std::string_view text) {
    for (std::string_view line : Split(text, kCRLF)) {
        if (line.empty()) continue;
        SimRobotFrameClass& frame = mMotion.emplace_back();
        frame.SetSimRobotMotionData(line);
    }
}

std::string SimRobotMotionClass::GetSimRobotMotionData() const {
    std::string text;
    text.reserve(mMotion.size() * 360);
    for (const SimRobotFrameClass& frame : mMotion) frame.AppendSimRobotMotionData(text);
    return text;
}

std::string SimRobotMotionClass::GetRoboBasicMotionData() {
    std::string clip;
    clip.reserve(mMotion.size() * 120);
    for (std::size_t i = 1; i < mMotion.size(); ++i) clip += mMotion[i].GetRoboBasicMotionData(mMotion[i - 1]);
    return clip;
}

std::string SimRobotMotionClass::MakeRoboBasicProgram(std::string_view sourceName, std::string_view clip) {
    const std::string label = RemoveFirstNoCase(sourceName, ".srm");
    std::string program = servoloom::MakeRoboBasicProgram(sourceName, kSimRobotDirectionRows,
                                                          kSimRobotStandardPoseRows, label, clip);
    NormalizeLineEndsInPlace(program, kCRLF);
    return program;
}

std::string SimRobotMotionClass::WriteAsRoboBasic(const std::filesystem::path& srmFile, std::string_view clip) {
    return WriteAsRoboBasic(srmFile, clip, std::nullopt);
}

std::string SimRobotMotionClass::WriteAsRoboBasic(const std::filesystem::path& srmFile, std::string_view clip,
                                                  const std::optional<std::filesystem::path>& destination) {
    const std::string sourceName = PathToUtf8(srmFile.filename());
    if (sourceName.empty()) return {};
    const std::string label = RemoveFirstNoCase(sourceName, ".srm");
    const std::filesystem::path target =
        destination ? *destination : srmFile.parent_path() / PathFromUtf8(label + ".bas");
    // The program is UTF-8 until it is written as Shift_JIS; a name that is
    // not UTF-8 is taken as Shift_JIS so that its bytes come back unchanged.
    if (!DoWriteData(target, MakeRoboBasicProgram(FileNameText(srmFile), clip), true)) return {};
    return FileNameText(target);
}

std::string SimRobotMotionClass::WriteAsSimRobot(std::string_view text) {
    const std::optional<std::filesystem::path> file =
        CurrentPlatform().ChooseSaveFile(FileType::SimRobot, "Untitled.srm");
    if (!file) return {};
    if (!DoWriteData(*file, text, true)) return {};
    return FileNameText(*file);
}

std::string SimRobotMotionClass::ToSJIS(std::string_view utf8) { return Rs2PsClass::ToSJIS(utf8); }

bool SimRobotMotionClass::DoWriteData(const std::filesystem::path& file, std::string_view text, bool toShiftJIS) {
    return Rs2PsClass::DoWriteData(file, text, toShiftJIS);
}

}  // namespace servoloom
