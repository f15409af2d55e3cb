#pragma once

// Realistic inputs of any size for the benchmarks and the fuzzers' seeds:
// the lines users write in each format (full MOVE24 / MOVE G24 lines, MOVE G6
// rows, SPEED, DELAY/WAIT, Japanese comments), with servo values that drift
// from pose to pose as a real motion does. Every result is the bytes of a
// file as it sits on disk: Shift_JIS, with the format's own line ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace servoloom::bench {

enum class InputFormat { RoboScript, ProgramSimulator, RoboBasicClip, SimRobot };

class InputGenerator {
public:
    explicit InputGenerator(std::uint32_t seed = 1);

    // Whole lines only: the result is at least `bytes` long, and longer by
    // less than one step of the motion (a few lines).
    std::string Make(InputFormat format, std::size_t bytes);

    std::string RoboScript(std::size_t bytes);
    std::string ProgramSimulator(std::size_t bytes);
    std::string RoboBasicClip(std::size_t bytes);
    std::string SimRobot(std::size_t bytes);

    static std::string_view NameOf(InputFormat format);
    static std::string_view ExtensionOf(InputFormat format);

private:
    std::uint32_t Next();
    // A number in [low, high].
    int Between(int low, int high);
    // Moves every servo a little, as one key frame of a walk does.
    void Drift();
    const std::string& Comment();

    std::uint64_t mState;
    int mPose[24];
    double mFrame = 0;
};

}  // namespace servoloom::bench
