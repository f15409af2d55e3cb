#pragma once

// The curves of a motion: the 24 channels over time in four lanes, one a
// servo group (G6A..G6D), each group in its own colour; the time axis in
// seconds below and in frames above; the profile's ranges and the frames
// that break a range or the servo speed; a ghost motion drawn over the original. One painter
// function, so the motion view and the plot command draw the same picture.

#include "motion/MotionReport.h"
#include "motion/Profile.h"
#include "plot/MotionTrack.h"

#include <QColor>

#include <vector>
#include <QRectF>
#include <QString>

#include <bitset>
#include <optional>

class QPainter;

namespace servoloom {

// The words of the picture, in the caller's language: the window's
// translations, the command line's English.
struct PlotTexts {
    QString seconds;  // a time on the seconds axis, "%1 s"
    QString frames;   // the name of the frame axis, "frame"
    QString cursor;   // the cursor's label, "%1 s  frame %2"
    QString outside;  // the key of a value outside its range
    QString tooFast;  // the key of a step faster than the servo speed, "%1" the speed
};

struct PlotInput {
    const MotionTrack* motion = nullptr;  // required
    const MotionTrack* ghost = nullptr;   // drawn over the original when set
    const Profile* profile = nullptr;     // a narrowed range is drawn as lines
    const CheckReport* check = nullptr;   // the frames that break a limit, marked
    std::bitset<kChannelCount> hidden;    // channels left out
    QString title;                        // above the curves, e.g. the file's name
    QString ghostCaption;                 // names the ghost in the legend
    PlotTexts texts;
};

class MotionPlot {
public:
    // Everything but the time cursor, filling `area`.
    static void Paint(QPainter& painter, const QRectF& area, const PlotInput& input);
    // The time cursor at `time` (frames), over a picture painted by Paint.
    static void PaintCursor(QPainter& painter, const QRectF& area, const PlotInput& input, double time);
    // Where the cursor at `time` is drawn: its line and its label.
    static QRectF CursorBounds(const QRectF& area, const PlotInput& input, double time);
    // The time under the horizontal position `x`, clamped to the motion.
    static double TimeAt(const QRectF& area, const PlotInput& input, double x);
    // Where the value of `channel` in frame `frame` is drawn.
    static QPointF PointOf(const QRectF& area, const PlotInput& input, std::size_t frame, int channel);
    // The value of `channel` drawn at height `y`.
    static double ValueAt(const QRectF& area, const PlotInput& input, int channel, double y);
    // The drawn key-frame value nearest `at`, within `radius` pixels: a
    // value a frame gives itself on a channel that is shown.
    struct Point {
        std::size_t frame = 0;
        int channel = 0;
    };
    static std::optional<Point> PointNear(const QRectF& area, const PlotInput& input, QPointF at, double radius);

    static QColor GroupColor(int group);
    static QColor ChannelColor(int channel);
    // The channels of `group` the legend lists: those drawn (shown, and
    // given a value by the motion), in channel order.
    static std::vector<int> LegendChannels(const PlotInput& input, int group);
    static QString GroupName(int group);
};

}  // namespace servoloom
