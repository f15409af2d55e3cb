#pragma once

// Motions built by hand for the view's tests.

#include "formats/Motion.h"
#include "plot/MotionPlot.h"
#include "plot/MotionTrack.h"

#include <initializer_list>
#include <utility>

namespace servoloom::fixtures {

// Frames at the given times, every channel at the standard pose except the
// changes given per frame as {channel, value}.
inline Motion MakeMotion(std::initializer_list<std::pair<double, std::initializer_list<std::pair<int, double>>>> frames,
                         MotionFormat format = MotionFormat::RoboBasicClip) {
    Motion motion;
    motion.format = format;
    motion.name = "hand.txt";
    for (const auto& [time, changes] : frames) {
        MotionFrame frame;
        frame.time = time;
        for (std::size_t c = 0; c < kChannelCount; ++c) frame.values[c] = StandardPose()[c];
        for (const auto& [channel, value] : changes) frame.values[static_cast<std::size_t>(channel)] = value;
        motion.frames.push_back(frame);
    }
    return motion;
}

// The plot command's words.
inline PlotTexts EnglishTexts() {
    return {QStringLiteral("%1 s"), QStringLiteral("frame"), QStringLiteral("%1 s  frame %2"),
            QStringLiteral("outside its range"), QStringLiteral("faster than %1 a second")};
}

}  // namespace servoloom::fixtures
