#pragma once

// Motions made from a seed for the property tests of the edits and the
// export, and comparisons of motions frame by frame.

#include "core/FileIo.h"
#include "formats/Motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace servoloom::test {

struct GeneratedMotionShape {
    MotionFormat format = MotionFormat::RoboScript;
    bool startingPose = true;   // a first frame at line 0, every servo at 100
    bool absentValues = false;  // some channels left out
    bool wholeTimes = true;     // times in whole frames (as every reader gives them)
};

// Frames of whole servo values 1..199 (a clip reads 0 as "keep the last
// value", so no 0 is made), some repeating their predecessor (a
// pause), at increasing times.
inline Motion GeneratedMotion(std::uint32_t seed, const GeneratedMotionShape& shape) {
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Motion motion;
    motion.format = shape.format;
    motion.name = "generated" + std::to_string(seed) + ".rsf";
    double time = 0.0;
    if (shape.startingPose) {
        MotionFrame start;
        for (auto& value : start.values) value = 100.0;
        motion.frames.push_back(start);
    }
    const int count = uniform(1, 12);
    for (int i = 0; i < count; ++i) {
        MotionFrame frame;
        frame.line = static_cast<int>(motion.frames.size()) + 3;
        const bool pause = !motion.frames.empty() && uniform(0, 4) == 0;
        for (int c = 0; c < kChannelCount; ++c) {
            if (pause) {
                frame.values[c] = motion.frames.back().values[c];
            } else if (!(shape.absentValues && uniform(0, 5) == 0)) {
                frame.values[c] = uniform(1, 199);
            }
        }
        frame.speed = pause ? 0 : uniform(1, 15);
        time += shape.wholeTimes ? uniform(1, 60) : uniform(1, 6000) / 97.0;
        frame.time = motion.frames.empty() ? 0.0 : time;
        motion.frames.push_back(frame);
    }
    return motion;
}

// Every generated shape for each of `seeds` seeds.
inline std::vector<Motion> GeneratedMotions(int seeds) {
    std::vector<Motion> motions;
    const MotionFormat formats[] = {MotionFormat::RoboScript, MotionFormat::ProgramSimulator,
                                    MotionFormat::RoboBasicClip, MotionFormat::RoboBasicProgram,
                                    MotionFormat::SimRobot};
    for (int seed = 1; seed <= seeds; ++seed) {
        for (MotionFormat format : formats) {
            for (int variant = 0; variant < 8; ++variant) {
                GeneratedMotionShape shape{format, (variant & 1) != 0, (variant & 2) != 0, (variant & 4) == 0};
                motions.push_back(GeneratedMotion(static_cast<std::uint32_t>(seed * 8 + variant), shape));
            }
        }
    }
    return motions;
}

#ifdef SERVOLOOM_EXAMPLES
// Every file of the examples folder, read as a motion.
inline std::vector<Motion> ExampleMotions() {
    std::vector<Motion> motions;
    for (const auto& entry : std::filesystem::directory_iterator(SERVOLOOM_EXAMPLES)) {
        if (!entry.is_regular_file()) continue;
        const auto bytes = ReadFileBytes(entry.path());
        if (bytes) motions.push_back(ReadMotion(*bytes, entry.path().filename().string()));
    }
    return motions;
}
#endif

// The same frames: values and lines exactly, times within `timeBound`
// frames, and SPEED values when `speeds` is set.
inline void ExpectSameFrames(const Motion& expected, const Motion& actual, double timeBound, bool speeds,
                             const std::string& what) {
    ASSERT_EQ(expected.frames.size(), actual.frames.size()) << what;
    for (std::size_t i = 0; i < expected.frames.size(); ++i) {
        const MotionFrame& e = expected.frames[i];
        const MotionFrame& a = actual.frames[i];
        EXPECT_NEAR(e.time, a.time, timeBound) << what << ", frame " << i;
        EXPECT_EQ(e.values, a.values) << what << ", frame " << i;
        EXPECT_EQ(e.line, a.line) << what << ", frame " << i;
        if (speeds) {
            EXPECT_EQ(e.speed, a.speed) << what << ", frame " << i;
        }
    }
}

}  // namespace servoloom::test
