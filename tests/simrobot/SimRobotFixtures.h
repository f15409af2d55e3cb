/*
 * Loads sample files byte for byte and gives the motion tests a standing pose, a MOVE line built
 * from 24 servo values and a recording platform. Fixture finds its file through FixturePath and
 * throws when it cannot be read, so a missing sample fails by name. The platform shows nothing: it
 * logs each call and answers a save chooser with what the test put in answer.
 */
#pragma once

// Fixtures of the SimROBOT tests and a platform that records save choosers.

#include "core/FileIo.h"
#include "core/Platform.h"
#include "simrobot/SimRobotFrameClass.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace servoloom::test {

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(SERVOLOOM_TEST_DATA) / "simrobot" / name;
}

inline std::string Fixture(const std::string& name) {
    const std::optional<std::string> bytes = ReadFileBytes(FixturePath(name));
    if (!bytes) throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

using Servos = std::array<std::int32_t, 24>;

inline constexpr Servos kStanding{
    100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100,
    100, 30, 80, 100, 100, 100, 100, 76, 145, 93, 100, 100,
};

inline std::string MoveLine(const Servos& servos) {
    std::string line = "MOVE G24";
    for (std::int32_t v : servos) line += "," + std::to_string(v);
    return line;
}

struct SaveRequest {
    FileType type;
    std::string proposedName;
};

class RecordingPlatform : public Platform {
public:
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::filesystem::path> ChooseSaveFile(FileType type, const std::string& proposedName) override {
        saves.push_back({type, proposedName});
        return answer;
    }

    // Empty stands for a cancelled chooser. The value is not used up, so it answers later requests
    // too until a test changes it.
    std::optional<std::filesystem::path> answer;
    std::vector<SaveRequest> saves;
    std::vector<std::string> messages;
    int beeps = 0;
};

}  // namespace servoloom::test
