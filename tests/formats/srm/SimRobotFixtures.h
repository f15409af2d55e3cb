/*
 * Gives the SimROBOT tests their data files, a standing pose of 24 servo values and a way to write
 * such a pose as a MOVE line.
 */
#pragma once

// Fixtures of the SimROBOT tests.

#include "core/FileIo.h"
#include "formats/srm/SimRobotFrameClass.h"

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

// Throws on an unreadable file, so a test can't go on with empty bytes.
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

// Writes values unpadded and without a closing comma: "MOVE G24,100,76,..."
inline std::string MoveLine(const Servos& servos) {
    std::string line = "MOVE G24";
    for (std::int32_t v : servos) {
        line += ',';
        line += std::to_string(v);
    }
    return line;
}

}  // namespace servoloom::test
