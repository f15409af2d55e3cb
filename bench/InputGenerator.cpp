#include "InputGenerator.h"

#include "core/ShiftJis.h"
#include "core/Text.h"

#include <array>

namespace servoloom::bench {

namespace {

constexpr std::array<int, 24> kStandardPose{
    100, 76, 145, 93, 100, 100,  // G6A
    100, 30, 80,  100, 100, 100,  // G6B
    100, 30, 80,  100, 100, 100,  // G6C
    100, 76, 145, 93, 100, 100,  // G6D
};

// Comments as users write them, stored as UTF-8 and turned into Shift_JIS
// once.
constexpr std::array<std::string_view, 8> kComments{
    "'歩行モーション 右足を前へ",
    "'左足を上げる（ゆっくり）",
    "'== 起き上がり ==",
    "'腕を振る、角度は控えめに",
    "'しゃがむ → 立つ",
    "'ここから繰り返し",
    "'前転の準備: 重心を低く",
    "'Turn left, 45 degrees",
};

struct Joint {
    std::string_view key;
    int channel;
    int offset;
};
// In the order a .srm frame line lists them.
constexpr std::array<Joint, 16> kJoints{{
    {"RThigh", 22, 100}, {"RKnee", 21, 55},      {"RShin", 20, 145},     {"RAnkle1", 19, 55},
    {"RAnkle2", 18, 100}, {"LThigh", 4, 100},    {"LKnee", 3, 55},       {"LShin", 2, 145},
    {"LAnkle1", 1, 55},  {"LAnkle2", 0, 100},    {"LShoulder", 6, 100},  {"LUpperArm", 7, 100},
    {"LArm", 8, 100},    {"RShoulder", 12, 100}, {"RUpperArm", 13, 100}, {"RArm", 14, 100},
}};

const std::array<std::string, kComments.size()>& SjisComments() {
    static const std::array<std::string, kComments.size()> comments = [] {
        std::array<std::string, kComments.size()> c;
        for (std::size_t i = 0; i < kComments.size(); ++i) c[i] = Utf8ToSjis(kComments[i]);
        return c;
    }();
    return comments;
}

void AppendRightAligned(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), ' ');
    out += digits;
}

}  // namespace

InputGenerator::InputGenerator(std::uint32_t seed) : mState(seed * 0x9E3779B97F4A7C15ull + 1) {
    for (std::size_t i = 0; i < kStandardPose.size(); ++i) mPose[i] = kStandardPose[i];
}

std::uint32_t InputGenerator::Next() {
    // xorshift64*: deterministic across platforms and fast.
    mState ^= mState >> 12;
    mState ^= mState << 25;
    mState ^= mState >> 27;
    return static_cast<std::uint32_t>((mState * 0x2545F4914F6CDD1Dull) >> 32);
}

int InputGenerator::Between(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
}

void InputGenerator::Drift() {
    for (int& v : mPose) {
        v += Between(-12, 12);
        if (v < 10) v = 10;
        if (v > 190) v = 190;
    }
}

const std::string& InputGenerator::Comment() { return SjisComments()[Next() % kComments.size()]; }

std::string InputGenerator::Make(InputFormat format, std::size_t bytes) {
    switch (format) {
    case InputFormat::RoboScript:
        return RoboScript(bytes);
    case InputFormat::ProgramSimulator:
        return ProgramSimulator(bytes);
    case InputFormat::RoboBasicClip:
        return RoboBasicClip(bytes);
    case InputFormat::SimRobot:
        return SimRobot(bytes);
    }
    return {};
}

std::string InputGenerator::RoboScript(std::size_t bytes) {
    std::string out;
    out.reserve(bytes + 1024);
    out += "This is roboScript file\r\n";
    out += "Do not edit this contents !";
    out.append("\0\0\x03", 3);
    out += "'walk.rsf\r";
    while (out.size() < bytes) {
        if (Next() % 8 == 0) out += Comment() + "\r";
        if (Next() % 4 == 0) out += "SPEED " + std::to_string(Between(1, 15)) + "\r";
        Drift();
        out += "MOVE24";
        for (int v : mPose) {
            AppendRightAligned(out, v, 5);
            out += ',';
        }
        out += '\r';
        if (Next() % 6 == 0) {
            out += "MOVE6 ";
            for (int i = 0; i < 6; ++i) {
                AppendRightAligned(out, mPose[i], 5);
                out += ',';
            }
            out += '\r';
        }
        if (Next() % 2 == 0) out += "DELAY " + std::to_string(Between(1, 60)) + "\r";
    }
    return out;
}

std::string InputGenerator::ProgramSimulator(std::size_t bytes) {
    std::string out;
    out.reserve(bytes + 1024);
    out += "This is roboScripts file!\r\n";
    out += "Do not edit this contents!\r\n";
    out += "'walk.rsf\r\n";
    while (out.size() < bytes) {
        if (Next() % 8 == 0) out += Comment() + "\r\n";
        if (Next() % 4 == 0) out += "SPEED " + std::to_string(Between(1, 15)) + "\r\n";
        Drift();
        out += "MOVE G24,";
        for (int v : mPose) {
            // An unchanged motor is often left as "?" by the simulator.
            if (Next() % 16 == 0) {
                out += '?';
            } else {
                out += std::to_string(v);
            }
            out += ',';
        }
        out += "\r\n";
        if (Next() % 6 == 0) {
            out += "MOVE G6,";
            for (int i = 0; i < 6; ++i) {
                out += std::to_string(mPose[i]);
                out += ',';
            }
            out += "\r\n";
        }
        if (Next() % 2 == 0) out += "WAIT " + std::to_string(Between(1, 100)) + "\r\n";
    }
    return out;
}

std::string InputGenerator::RoboBasicClip(std::size_t bytes) {
    static constexpr std::array<std::string_view, 4> kGroups{"G6A", "G6B", "G6C", "G6D"};
    std::string out;
    out.reserve(bytes + 1024);
    while (out.size() < bytes) {
        if (Next() % 8 == 0) out += Comment() + "\r\n";
        if (Next() % 3 == 0) out += "SPEED " + std::to_string(Between(1, 15)) + "\r\n";
        Drift();
        if (Next() % 4 == 0) {
            out += "MOVE G24";
            for (int v : mPose) {
                out += ',';
                out += std::to_string(v);
            }
            out += "\r\n";
        } else {
            // The group order of a standard pose: A, D, B, C.
            for (std::size_t g : {0u, 3u, 1u, 2u}) {
                out += "MOVE ";
                out += kGroups[g];
                for (std::size_t c = 6 * g; c < 6 * g + 6; ++c) {
                    out += ',';
                    AppendRightAligned(out, mPose[c], c == 6 * g ? 0 : 3);
                }
                out += "\r\n";
            }
        }
        out += "WAIT\r\n";
        if (Next() % 3 == 0) out += "DELAY " + std::to_string(Between(1, 40) * 50) + "\r\n";
    }
    return out;
}

std::string InputGenerator::SimRobot(std::size_t bytes) {
    std::string out;
    out.reserve(bytes + 1024);
    while (out.size() < bytes) {
        out += 'F';
        out += FormatPlain(mFrame);
        out += " [ Body px=";
        out += FormatFixed3(Between(-3000, 3000) / 1000.0);
        out += ", py=";
        out += FormatFixed3(7.657 + Between(-500, 500) / 1000.0);
        out += ", pz=";
        out += FormatFixed3(Between(-3000, 3000) / 1000.0);
        out += ", rx=-90.000, ry=";
        out += FormatFixed3(Between(-2000, 2000) / 1000.0);
        out += ", rz=90.000 ] ";
        for (std::size_t j = 0; j < kJoints.size(); ++j) {
            if (j > 0) out += ',';
            out += kJoints[j].key;
            out += '=';
            out += FormatFixed3(mPose[kJoints[j].channel] - kJoints[j].offset);
        }
        out += ";\r\n";
        Drift();
        mFrame += Between(1, 40);
    }
    return out;
}

std::string_view InputGenerator::NameOf(InputFormat format) {
    switch (format) {
    case InputFormat::RoboScript:
        return "roboscript";
    case InputFormat::ProgramSimulator:
        return "simulator";
    case InputFormat::RoboBasicClip:
        return "clip";
    case InputFormat::SimRobot:
        return "simrobot";
    }
    return {};
}

std::string_view InputGenerator::ExtensionOf(InputFormat format) {
    switch (format) {
    case InputFormat::RoboScript:
    case InputFormat::ProgramSimulator:
        return ".rsf";
    case InputFormat::RoboBasicClip:
        return ".txt";
    case InputFormat::SimRobot:
        return ".srm";
    }
    return {};
}

}  // namespace servoloom::bench
