/*
 * Draws a motion as four stacked lanes of six channels over a shared time axis, and answers which
 * time, value or key frame lies under a pixel. Nothing is kept between calls: each one that needs
 * positions rebuilds a Layout from the area and the input, so painting and hit testing agree only
 * while the caller passes the same ones to both. Paint works from back to front, from lane
 * backgrounds and grid to curves and then break marks, and PaintCursor goes on top of the finished
 * picture. The input's motion must be set for both, while ghost, profile and check may be null.
 */
#include "plot/MotionPlot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace servoloom {

namespace {

// Channel c belongs to lane c / kPerGroup. The product of the two must stay kChannelCount, because
// the loops over a lane's channels index `hidden` and the limits with it.
constexpr int kGroups = 4;
constexpr int kPerGroup = 6;
// Holds the group's name, 4 to 44 pixels from the area's edge, and the scale's numbers, which end
// 5 pixels before the lane. A narrower margin pushes the two into each other.
constexpr double kLeftMargin = 74.0;
constexpr double kRightMargin = 96.0;  // the legend
constexpr double kTopMargin = 46.0;    // title and frame axis
constexpr double kBottomMargin = 30.0; // seconds axis
constexpr double kLaneGap = 8.0;

// Where everything lies for one area and input: the lanes in pixels, the value scale of each lane,
// and the time span in frames that all lanes share. MakeLayout keeps t1 above t0 and each high
// above its low, which X and Y divide by.
struct Layout {
    QRectF plot;
    std::array<QRectF, kGroups> lanes;
    std::array<double, kGroups> low{};
    std::array<double, kGroups> high{};
    double t0 = 0.0;
    double t1 = 1.0;

    double X(double time) const { return plot.left() + (time - t0) / (t1 - t0) * plot.width(); }
    // Pixels grow downwards and values upwards, so the value is measured from the lane's bottom.
    // Nothing is clamped: a value outside the scale lands outside the lane.
    double Y(int lane, double value) const {
        const QRectF& r = lanes[static_cast<std::size_t>(lane)];
        const std::size_t l = static_cast<std::size_t>(lane);
        return r.bottom() - (value - low[l]) / (high[l] - low[l]) * r.height();
    }
};

// Until `any` is set, low and high are only placeholders and get replaced. Otherwise their
// starting 0 would pull a range of 90 to 100 down to 0 to 100.
void Widen(double& low, double& high, bool& any, const ValueRange& range) {
    if (range.empty) return;
    low = any ? std::min(low, range.low) : range.low;
    high = any ? std::max(high, range.high) : range.high;
    any = true;
}

// Turns the area and the data into the scales used by both painting and hit testing. It reads
// input.motion without a null test.
Layout MakeLayout(const QRectF& area, const PlotInput& input) {
    Layout layout;
    layout.plot = area.adjusted(kLeftMargin, kTopMargin, -kRightMargin, -kBottomMargin);
    // In an area smaller than the margins the plot keeps a minimum size and runs past the area's
    // edge. This keeps the widths and heights that are divided by positive; at the minimum height
    // of 72 each lane still gets 12 pixels.
    if (layout.plot.width() < 10.0) layout.plot.setWidth(10.0);
    if (layout.plot.height() < 4 * kLaneGap + 40.0) layout.plot.setHeight(4 * kLaneGap + 40.0);
    const MotionTrack& motion = *input.motion;
    layout.t0 = motion.StartTime();
    layout.t1 = motion.EndTime();
    // A ghost with no frames has no say in the time span. One that runs longer than the motion
    // stretches the axis for both.
    if (input.ghost != nullptr && input.ghost->FrameCount() > 0) {
        layout.t0 = std::min(layout.t0, input.ghost->StartTime());
        layout.t1 = std::max(layout.t1, input.ghost->EndTime());
    }
    // A motion of one frame would have t1 equal to t0 and make X divide by zero, so the axis spans
    // at least one frame. Written as a negation, the test also catches a difference that is not a
    // number.
    if (!(layout.t1 - layout.t0 >= 1.0)) layout.t1 = layout.t0 + 1.0;

    // Three gaps separate four lanes. An area 600 high leaves a plot of 524, so each lane gets
    // (524 - 24) / 4 = 125 pixels.
    const double laneHeight = (layout.plot.height() - kLaneGap * (kGroups - 1)) / kGroups;
    for (int g = 0; g < kGroups; ++g) {
        const std::size_t l = static_cast<std::size_t>(g);
        layout.lanes[l] = QRectF(layout.plot.left(), layout.plot.top() + g * (laneHeight + kLaneGap),
                                 layout.plot.width(), laneHeight);
        double low = 0.0;
        double high = 0.0;
        bool any = false;
        for (int c = g * kPerGroup; c < (g + 1) * kPerGroup; ++c) {
            // Hidden channels do not count, so hiding or showing one can rescale its whole lane.
            if (input.hidden[static_cast<std::size_t>(c)]) continue;
            Widen(low, high, any, motion.Range(c));
            if (input.ghost != nullptr) Widen(low, high, any, input.ghost->Range(c));
        }
        if (!any) {
            // A lane with nothing to show gets a plain scale, which the padding below turns into
            // -12 to 212.
            low = 0.0;
            high = 200.0;
        }
        // Room above and below, and a flat channel still gets a band.
        const double span = std::max(high - low, 20.0);
        // The span is padded around its middle by 6 percent at each end. Values from 90 to 100
        // have a span of 10, raised to 20, which gives a scale of 83.8 to 106.2.
        const double middle = (low + high) / 2.0;
        layout.low[l] = middle - span * 0.56;
        layout.high[l] = middle + span * 0.56;
    }
    return layout;
}

// A round step for ticks at least `minPixels` apart.
double TickStep(double span, double pixels, double minPixels) {
    // The smallest step that keeps ticks minPixels apart, then rounded up to 1, 2, 5 or 10 times a
    // power of ten. For 12 seconds on 630 pixels with 70 between ticks, raw is 1.33 and the step
    // becomes 2. The span must be above zero for the logarithm.
    const double raw = span * minPixels / std::max(pixels, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw) return m * power;
    }
    return 10.0 * power;
}

// The multiples of `step` from `low` to `high`, or none when there would
// be too many to draw (a step lost in the rounding of huge numbers).
std::vector<double> Ticks(double low, double high, double step) {
    std::vector<double> ticks;
    const double first = std::ceil(low / step);
    // The small allowance keeps a tick that lies on the upper end when the division comes out just
    // below a whole number.
    const double last = std::floor(high / step + 1e-6);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > 200) return ticks;
    // Each tick is a whole number times the step, so rounding errors do not add up along the axis.
    for (double k = first; k <= last; k += 1.0) ticks.push_back(k * step);
    return ticks;
}

// Writes just the decimals the step needs: none from 1 upwards, one for 0.5 and two for 0.05. The
// 1e-9 stops a logarithm that comes out slightly above a whole number from adding a decimal.
QString Number(double value, double step) {
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return QString::number(value, 'f', decimals);
}

// Starts from the painter's current font, so the family carries over while size and weight are set
// anew. Fractions of a pixel are cut off.
QFont SizedFont(const QPainter& painter, double pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

// The curve of one channel as one polyline. A long motion is drawn as the
// first, lowest, highest and last value of each pixel column, which looks
// the same and keeps drawing in proportion to the width, not the length.
QPolygonF Curve(const MotionTrack& track, int channel, const Layout& layout, int lane) {
    const std::size_t n = track.FrameCount();
    QPolygonF points;
    const double width = layout.plot.width();
    // Up to two frames a pixel, each frame gets its own point; on a plot 630 pixels wide that is
    // up to 1260 frames.
    if (static_cast<double>(n) <= 2.0 * width) {
        points.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) {
            points.append(QPointF(layout.X(track.Time(i)), layout.Y(lane, track.Values(i)[static_cast<std::size_t>(channel)])));
        }
        return points;
    }
    points.reserve(static_cast<qsizetype>(4.0 * width + 8));
    // LONG_MIN means that no column has been started, so the first flush adds nothing.
    long column = LONG_MIN;
    double first = 0.0, lowest = 0.0, highest = 0.0, last = 0.0;
    // Writes the collected column as two points, or four when its values differ, all at the
    // column's centre. These are pixel heights, so `lowest` is the topmost point on screen.
    const auto flush = [&] {
        if (column == LONG_MIN) return;
        const double x = static_cast<double>(column) + 0.5;
        points.append(QPointF(x, first));
        if (highest > lowest) {
            // The extreme nearer to the first value comes first. With first 10, lowest 5 and
            // highest 50 the middle is 27.5, so the line goes to 5 and then to 50.
            points.append(QPointF(x, first <= (lowest + highest) / 2 ? lowest : highest));
            points.append(QPointF(x, first <= (lowest + highest) / 2 ? highest : lowest));
        }
        points.append(QPointF(x, last));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const double x = layout.X(track.Time(i));
        const double y = layout.Y(lane, track.Values(i)[static_cast<std::size_t>(channel)]);
        const long k = static_cast<long>(std::floor(x));
        // Frames of one column are gathered only while they follow each other, which relies on
        // times that do not run backwards.
        if (k != column) {
            flush();
            column = k;
            first = lowest = highest = last = y;
        } else {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            last = y;
        }
    }
    // The loop flushes a column only when the next one begins, so the last one is still waiting
    // here.
    flush();
    return points;
}

// Draws the seconds axis with its grid and the frame axis above. The layout counts in frames, so
// seconds are multiplied back by kFramesPerSecond before X places them.
void PaintTimeAxes(QPainter& painter, const Layout& layout, const PlotTexts& texts) {
    const QRectF& plot = layout.plot;
    const double seconds0 = layout.t0 / kFramesPerSecond;
    const double seconds1 = layout.t1 / kFramesPerSecond;
    painter.setFont(SizedFont(painter, 11));
    const QFontMetricsF metrics(painter.font());
    const QColor grid(226, 232, 240);
    const QColor text(71, 85, 105);

    // Seconds below, with the grid.
    const double secondStep = TickStep(seconds1 - seconds0, plot.width(), 70.0);
    for (double s : Ticks(seconds0, seconds1, secondStep)) {
        const double x = layout.X(s * kFramesPerSecond);
        painter.setPen(QPen(grid, 1.0));
        // The grid is drawn lane by lane, which leaves the gaps between lanes blank.
        for (const QRectF& lane : layout.lanes) painter.drawLine(QPointF(x, lane.top()), QPointF(x, lane.bottom()));
        painter.setPen(QPen(text, 1.0));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString label = texts.seconds.arg(Number(s, secondStep));
        const double w = metrics.horizontalAdvance(label);
        // The label is centred on its tick but may stick out of the plot by no more than 20 pixels
        // at either end.
        painter.drawText(QPointF(std::clamp(x - w / 2, plot.left() - 20, plot.right() - w + 20), plot.bottom() + 17), label);
    }
    // Frames above.
    const double frameStep = std::max(1.0, TickStep(layout.t1 - layout.t0, plot.width(), 60.0));
    for (double f : Ticks(layout.t0, layout.t1, frameStep)) {
        const double x = layout.X(f);
        painter.setPen(QPen(text, 1.0));
        painter.drawLine(QPointF(x, plot.top() - 4), QPointF(x, plot.top()));
        const QString label = Number(f, frameStep);
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(std::clamp(x - w / 2, plot.left() - 20, plot.right() - w + 20), plot.top() - 7), label);
    }
    painter.setPen(QPen(text, 1.0));
    const QString& frames = texts.frames;
    painter.drawText(QPointF(plot.left() - metrics.horizontalAdvance(frames) - 10, plot.top() - 7), frames);
}

// Draws one lane's border, group name and value scale. It must follow the grid and precede the
// curves, which are meant to lie over the border.
void PaintLaneFrame(QPainter& painter, const Layout& layout, int g) {
    const QRectF& lane = layout.lanes[static_cast<std::size_t>(g)];
    const std::size_t l = static_cast<std::size_t>(g);
    painter.setPen(QPen(QColor(203, 213, 225), 1.0));
    // Paint leaves the lane background's brush set; without this reset drawRect would fill the
    // lane again and cover the grid.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(lane);

    // The group's name and a few values.
    painter.setFont(SizedFont(painter, 13, true));
    painter.setPen(MotionPlot::GroupColor(g).darker(115));
    painter.drawText(QRectF(lane.left() - kLeftMargin + 4, lane.top(), 40, lane.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     MotionPlot::GroupName(g));
    painter.setFont(SizedFont(painter, 10));
    painter.setPen(QColor(100, 116, 139));
    // Ticks stay at least 22 pixels apart. A scale of -12 to 212 on 125 pixels gives a raw step of
    // 39.4, so the lane is marked at 0, 50, 100, 150 and 200.
    const double step = TickStep(layout.high[l] - layout.low[l], lane.height(), 22.0);
    for (double v : Ticks(layout.low[l], layout.high[l], step)) {
        const double y = layout.Y(g, v);
        painter.drawLine(QPointF(lane.left() - 3, y), QPointF(lane.left(), y));
        painter.drawText(QRectF(lane.left() - 36, y - 7, 31, 14), Qt::AlignRight | Qt::AlignVCenter, Number(v, step));
    }
}

// Only the channels drawn are listed: a legend entry without its curve
// would send the reader looking for it. The names are written in one dark
// colour so that every entry reads; the swatch carries the channel's colour.
void PaintLegend(QPainter& painter, const Layout& layout, const PlotInput& input, int g) {
    const QRectF& lane = layout.lanes[static_cast<std::size_t>(g)];
    painter.setFont(SizedFont(painter, 10));
    // Rows shrink with the lane so that all six channels fit beside it: 14 pixels each in a lane
    // of 125, but 2 in one of 12.
    const double row = std::min(14.0, lane.height() / kPerGroup);
    const std::vector<int> channels = MotionPlot::LegendChannels(input, g);
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const int c = channels[i];
        // The row follows the position in the list, not the channel number, so hidden channels
        // leave no gap.
        const double y = lane.top() + row * static_cast<double>(i) + row / 2;
        painter.setPen(QPen(MotionPlot::ChannelColor(c), 2.4));
        painter.drawLine(QPointF(lane.right() + 6, y), QPointF(lane.right() + 16, y));
        painter.setPen(QColor(51, 65, 85));
        const QString name = QStringLiteral("%1 %2").arg(c).arg(QString::fromStdString(ChannelName(c)));
        painter.drawText(QRectF(lane.right() + 19, y - row / 2, kRightMargin - 20, row), Qt::AlignLeft | Qt::AlignVCenter,
                         name);
    }
}

// Draws a channel's limits as dashed lines across its lane, for channels that are shown and have
// values. Paint calls it only with a profile set, and before the curves so that they lie on top.
void PaintRanges(QPainter& painter, const Layout& layout, const PlotInput& input, int g) {
    const QRectF& lane = layout.lanes[static_cast<std::size_t>(g)];
    const std::size_t l = static_cast<std::size_t>(g);
    const ChannelLimit full;
    for (int c = g * kPerGroup; c < (g + 1) * kPerGroup; ++c) {
        if (input.hidden[static_cast<std::size_t>(c)] || input.motion->Range(c).empty) continue;
        const ChannelLimit& limit = input.profile->limits[static_cast<std::size_t>(c)];
        QColor color = MotionPlot::ChannelColor(c);
        color.setAlpha(170);
        painter.setPen(QPen(color, 1.0, Qt::DashLine));
        for (double v : {limit.low, limit.high}) {
            // An end that equals the full range's 0 or 255 is no narrowing and gets no line.
            // Limits do not widen the scale either: with 40 to 160 in a lane showing 83.8 to
            // 106.2, neither line is drawn.
            if (v == full.low || v == full.high || v < layout.low[l] || v > layout.high[l]) continue;
            const double y = layout.Y(g, v);
            painter.drawLine(QPointF(lane.left(), y), QPointF(lane.right(), y));
        }
    }
}

const QColor kOutsideColor(220, 38, 38);
const QColor kTooFastColor(161, 98, 7);

// Sets pen and brush and leaves them set, as PaintTriangle does, so callers must choose their own
// before drawing anything else.
void PaintRing(QPainter& painter, QPointF at) {
    painter.setPen(QPen(kOutsideColor, 1.6));
    painter.setBrush(QColor(254, 226, 226));
    painter.drawEllipse(at, 3.5, 3.5);
}

// The triangle points up, since smaller y is higher on screen. Its shape as well as its colour
// sets it apart from the ring.
void PaintTriangle(QPainter& painter, QPointF at) {
    painter.setPen(QPen(kTooFastColor, 1.2));
    painter.setBrush(QColor(250, 204, 21));
    const QPointF points[3] = {at + QPointF(0, -4.5), at + QPointF(4, 2.5), at + QPointF(-4, 2.5)};
    painter.drawPolygon(points, 3);
}

// Each break on its channel's curve, one mark a kind, channel and few
// pixels however many frames break there.
void PaintBreaks(QPainter& painter, const Layout& layout, const PlotInput& input) {
    // The last marked column for each channel and kind: index 1 for too fast, 0 for the rest. A
    // ring therefore does not suppress a triangle at the same place.
    std::array<std::array<long, 2>, kChannelCount> lastColumn{};
    for (auto& columns : lastColumn) columns.fill(LONG_MIN);
    const MotionTrack& track = *input.motion;
    for (const LimitBreak& b : input.check->breaks) {
        // The report is a separate input from the track, so a break whose channel or frame the
        // track does not have is passed over instead of being used as an index.
        if (b.channel < 0 || b.channel >= kChannelCount || b.frame >= track.FrameCount()) continue;
        const std::size_t c = static_cast<std::size_t>(b.channel);
        if (input.hidden[c]) continue;
        const bool fast = b.kind == LimitKind::TooFast;
        const double x = layout.X(track.Time(b.frame));
        // Columns are 4 pixels wide: x 101 and 103.9 both fall in column 25, 104 in column 26.
        // Only the last column is remembered, so breaks out of frame order would merely get extra
        // marks.
        const long column = static_cast<long>(std::floor(x / 4.0));
        if (column == lastColumn[c][fast ? 1 : 0]) continue;
        lastColumn[c][fast ? 1 : 0] = column;
        const QPointF at(x, layout.Y(b.channel / kPerGroup, track.Values(b.frame)[c]));
        fast ? PaintTriangle(painter, at) : PaintRing(painter, at);
    }
}

// What the marks mean, at the right of the title row.
void PaintBreakKey(QPainter& painter, const QRectF& area, const PlotInput& input) {
    bool outside = false;
    bool fast = false;
    // Any kind other than TooFast counts as outside, the same split PaintBreaks makes when it
    // picks the mark.
    for (const LimitBreak& b : input.check->breaks) (b.kind == LimitKind::TooFast ? fast : outside) = true;
    painter.setFont(SizedFont(painter, 11));
    const QFontMetricsF metrics(painter.font());
    double x = area.right() - 8;
    // Entries are laid out from right to left: the text, then its mark, then a gap. `x` is shared,
    // so each call continues to the left of the one before, and too fast ends up rightmost.
    const auto key = [&](const QString& text, bool triangle) {
        x -= metrics.horizontalAdvance(text);
        painter.setPen(QColor(71, 85, 105));
        painter.drawText(QPointF(x, area.top() + 16), text);
        x -= 10;
        triangle ? PaintTriangle(painter, QPointF(x, area.top() + 12)) : PaintRing(painter, QPointF(x, area.top() + 12));
        x -= 18;
    };
    if (fast) key(input.texts.tooFast.arg(input.profile != nullptr ? input.profile->maxServoSpeed : 0.0), true);
    if (outside) key(input.texts.outside, false);
}

}  // namespace

// A group outside 0 to 3 takes the nearest end's colour.
QColor MotionPlot::GroupColor(int group) {
    static const QColor colors[kGroups] = {QColor(37, 99, 235), QColor(22, 163, 74), QColor(234, 88, 12),
                                           QColor(147, 51, 234)};
    return colors[std::clamp(group, 0, kGroups - 1)];
}

// The table is in channel order, six entries a group, and an index outside it is clamped: channel
// 30 gets the colour of 23.
QColor MotionPlot::ChannelColor(int channel) {
    // Six colours of the group's family a group, far enough apart to be told
    // apart next to each other and dark enough to read as a line or a
    // legend swatch on white (a contrast of 3:1 at least).
    static const QColor colors[kChannelCount] = {
        QColor(30, 58, 138), QColor(2, 132, 199),  QColor(13, 148, 136), QColor(71, 85, 105),
        QColor(99, 102, 241), QColor(59, 130, 246),  // G6A
        QColor(20, 83, 45),  QColor(22, 163, 74),  QColor(101, 163, 13), QColor(161, 98, 7),
        QColor(4, 120, 87),  QColor(120, 113, 108),  // G6B
        QColor(154, 52, 18), QColor(234, 88, 12),  QColor(217, 119, 6),  QColor(190, 18, 60),
        QColor(120, 53, 15), QColor(87, 83, 78),  // G6C
        QColor(88, 28, 135), QColor(147, 51, 234), QColor(219, 39, 119), QColor(67, 56, 202),
        QColor(162, 28, 175), QColor(157, 23, 77),  // G6D
    };
    return colors[std::clamp(channel, 0, kChannelCount - 1)];
}

// Accepts a missing motion and then lists nothing. The group is not clamped as in GroupColor, so
// it must be 0 to 3 to keep the index into `hidden` in range.
std::vector<int> MotionPlot::LegendChannels(const PlotInput& input, int group) {
    std::vector<int> channels;
    for (int c = group * kPerGroup; c < (group + 1) * kPerGroup; ++c) {
        if (input.hidden[static_cast<std::size_t>(c)]) continue;
        if (input.motion == nullptr || input.motion->Range(c).empty) continue;
        channels.push_back(c);
    }
    return channels;
}

QString MotionPlot::GroupName(int group) {
    static const char* const names[kGroups] = {"G6A", "G6B", "G6C", "G6D"};
    return QLatin1String(names[std::clamp(group, 0, kGroups - 1)]);
}

void MotionPlot::Paint(QPainter& painter, const QRectF& area, const PlotInput& input) {
    const Layout layout = MakeLayout(area, input);
    // Pairs with the restore at the end, so the caller's pen, font, clip and render hints come
    // back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);

    // Title, and what the dashed curves are.
    painter.setFont(SizedFont(painter, 13, true));
    painter.setPen(QColor(15, 23, 42));
    const QFontMetricsF titleMetrics(painter.font());
    // A long title loses its middle, which keeps the start and the file ending readable and leaves
    // room for the ghost's caption and the break key in the same row.
    const QString title = titleMetrics.elidedText(input.title, Qt::ElideMiddle, layout.plot.width() * 0.55);
    painter.drawText(QPointF(area.left() + 8, area.top() + 17), title);
    if (input.ghost != nullptr) {
        const double x = area.left() + 8 + titleMetrics.horizontalAdvance(title) + 24;
        painter.setPen(QPen(QColor(71, 85, 105, 170), 2.4, Qt::DashLine));
        painter.drawLine(QPointF(x, area.top() + 12), QPointF(x + 26, area.top() + 12));
        painter.setFont(SizedFont(painter, 11));
        painter.setPen(QColor(71, 85, 105));
        painter.drawText(QPointF(x + 32, area.top() + 16), input.ghostCaption);
    }

    painter.setBrush(QColor(248, 250, 252));
    painter.setPen(Qt::NoPen);
    // The backgrounds come before the axes, or they would hide the grid.
    for (const QRectF& lane : layout.lanes) painter.drawRect(lane);
    PaintTimeAxes(painter, layout, input.texts);
    for (int g = 0; g < kGroups; ++g) {
        PaintLaneFrame(painter, layout, g);
        PaintLegend(painter, layout, input, g);
        // The clip lasts for this lane's curves only; left in place it would cut off the name and
        // legend of the next lane. Its 4 extra pixels keep thick lines whole at the lane's edge.
        painter.save();
        painter.setClipRect(layout.lanes[static_cast<std::size_t>(g)].adjusted(-4, -4, 4, 4));
        if (input.profile != nullptr) PaintRanges(painter, layout, input, g);
        for (int c = g * kPerGroup; c < (g + 1) * kPerGroup; ++c) {
            if (input.hidden[static_cast<std::size_t>(c)]) continue;
            if (!input.motion->Range(c).empty) {
                painter.setPen(QPen(ChannelColor(c), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPolyline(Curve(*input.motion, c, layout, g));
            }
            // Each ghost curve goes over its own channel's curve, half transparent so that the
            // original shows through. Flat caps keep the gaps between dashes open, where round
            // ones would reach into them.
            if (input.ghost != nullptr && !input.ghost->Range(c).empty) {
                QColor ghost = ChannelColor(c);
                ghost.setAlpha(150);
                painter.setPen(QPen(ghost, 2.4, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
                painter.drawPolyline(Curve(*input.ghost, c, layout, g));
            }
        }
        painter.restore();
    }
    // The marks wait until all lanes are done, so no curve covers them. The key is drawn after the
    // restore because the title row lies outside this clip.
    if (input.check != nullptr && !input.check->breaks.empty()) {
        painter.save();
        painter.setClipRect(layout.plot.adjusted(-6, -6, 6, 6));
        PaintBreaks(painter, layout, input);
        painter.restore();
        PaintBreakKey(painter, area, input);
    }
    painter.restore();
}

// Lays out the picture again as Paint does, so the line meets the curves only if area and input
// are the same. The line is clamped to the time axis, while the label shows the time as given.
void MotionPlot::PaintCursor(QPainter& painter, const QRectF& area, const PlotInput& input, double time) {
    const Layout layout = MakeLayout(area, input);
    const double x = layout.X(std::clamp(time, layout.t0, layout.t1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 38, 38), 1.5));
    painter.drawLine(QPointF(x, layout.plot.top()), QPointF(x, layout.plot.bottom()));
    painter.setFont(SizedFont(painter, 11, true));
    // A whole frame is written without decimals and a time between frames with one, so 75 stays
    // "75" and 75.5 stays "75.5".
    const QString label = input.texts.cursor
                              .arg(QString::number(time / kFramesPerSecond, 'f', 2))
                              .arg(QString::number(time, 'f', std::floor(time) == time ? 0 : 1));
    const QFontMetricsF metrics(painter.font());
    const double w = metrics.horizontalAdvance(label) + 10;
    // Centred over the line, but shifted as needed to stay inside the area near its left and right
    // edges.
    const QRectF box(std::clamp(x - w / 2, area.left(), area.right() - w), layout.plot.top() - 22, w, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 38, 38));
    painter.drawRoundedRect(box, 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, label);
    painter.restore();
}

QRectF MotionPlot::CursorBounds(const QRectF& area, const PlotInput& input, double time) {
    const Layout layout = MakeLayout(area, input);
    const double x = layout.X(std::clamp(time, layout.t0, layout.t1));
    // The label is at most this wide; clamped into the area like the label.
    constexpr double kHalf = 110.0;
    // In an area narrower than 220 pixels the upper bound would fall below the lower one, which
    // std::clamp does not allow, so it is raised to the left edge.
    const double left = std::clamp(x - kHalf, area.left(), std::max(area.left(), area.right() - 2 * kHalf));
    return QRectF(left, area.top(), 2 * kHalf, area.height()).united(QRectF(x - 2, area.top(), 4, area.height()));
}

// The inverse of Layout::X. On a plot from 74 to 704 showing frames 0 to 300, x 389 is halfway and
// gives 150; positions in the margins give the first or last time.
double MotionPlot::TimeAt(const QRectF& area, const PlotInput& input, double x) {
    const Layout layout = MakeLayout(area, input);
    const double t = layout.t0 + (x - layout.plot.left()) / layout.plot.width() * (layout.t1 - layout.t0);
    return std::clamp(t, layout.t0, layout.t1);
}

// Unchecked: the frame must be below the track's FrameCount and the channel below kChannelCount.
QPointF MotionPlot::PointOf(const QRectF& area, const PlotInput& input, std::size_t frame, int channel) {
    const Layout layout = MakeLayout(area, input);
    const MotionTrack& track = *input.motion;
    return QPointF(layout.X(track.Time(frame)), layout.Y(channel / kPerGroup, track.Values(frame)[static_cast<std::size_t>(channel)]));
}

// The inverse of Layout::Y on the channel's lane, not clamped, so a y above the lane gives a value
// beyond its scale. On a scale of -12 to 212 in a lane from 46 to 171, y 108.5 gives 100. The
// scale follows the motion passed in, so after a change that widens it the same y means another
// value.
double MotionPlot::ValueAt(const QRectF& area, const PlotInput& input, int channel, double y) {
    const Layout layout = MakeLayout(area, input);
    const std::size_t lane = static_cast<std::size_t>(channel / kPerGroup);
    const QRectF& r = layout.lanes[lane];
    return layout.low[lane] + (r.bottom() - y) / r.height() * (layout.high[lane] - layout.low[lane]);
}

std::optional<MotionPlot::Point> MotionPlot::PointNear(const QRectF& area, const PlotInput& input, QPointF at,
                                                       double radius) {
    const Layout layout = MakeLayout(area, input);
    const MotionTrack& track = *input.motion;
    std::optional<Point> best;
    // Distances are compared squared, which needs no square root. Starting at the radius squared
    // makes the radius itself the limit for the first hit.
    double bestDistance = radius * radius;
    for (std::size_t i = 0; i < track.FrameCount(); ++i) {
        const double x = layout.X(track.Time(i));
        // Skips a frame by its horizontal distance alone before looking at its 24 channels.
        if (std::fabs(x - at.x()) > radius) continue;
        for (int c = 0; c < kChannelCount; ++c) {
            // Values the frame does not give itself are passed over although the curve runs
            // through them. The ghost's points are not searched.
            if (input.hidden[static_cast<std::size_t>(c)] || !track.Given(i, c)) continue;
            const double y = layout.Y(c / kPerGroup, track.Values(i)[static_cast<std::size_t>(c)]);
            const double distance = (x - at.x()) * (x - at.x()) + (y - at.y()) * (y - at.y());
            // On equal distance the later frame, or within a frame the higher channel, wins. A
            // point exactly on the radius still counts.
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = Point{i, c};
            }
        }
    }
    return best;
}

}  // namespace servoloom
