// The motion view's drawing without a window: the motion prepared for
// playing, the figure posed by joint angles, the curves' picture and the
// picture files of the plot command.

#include "MotionFixtures.h"

#include "motion/MotionReport.h"
#include "plot/MotionPlot.h"
#include "plot/PlotPicture.h"
#include "plot/RobotFigure.h"
#include "plot/RobotPose.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

#include <array>
#include <cmath>
#include <limits>

using namespace servoloom;
using namespace servoloom::fixtures;

// Lets a QVariant carry the optional, so that plotFileFormats can have it as a table column. It
// stands at global scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(std::optional<servoloom::PlotFormat>)

namespace {

// Frame 1 and 2 share a time (a DELAY too short to advance); channel 0 is
// left out until frame 3, channel 7 is left out by frame 3.
Motion HoldingMotion() {
    // Counted from zero, channel 7 reads 30, 130, 90 and then nothing. Channel 0 is given only at
    // time 30, and channel 5 in no frame.
    Motion motion = MakeMotion({{0, {{7, 30}}}, {10, {{7, 130}}}, {10, {{7, 90}}}, {30, {{0, 120}}}});
    // MakeMotion gives every channel a value in every frame, so the gaps have to be cut out
    // afterwards.
    for (std::size_t i = 0; i < 3; ++i) motion.frames[i].values[0].reset();
    motion.frames[3].values[7].reset();
    for (MotionFrame& frame : motion.frames) frame.values[5].reset();
    return motion;
}

// The result refers into `pose.limbs`, so the pose must outlive it; never pass a temporary pose.
const Limb& LimbOf(const FigurePose& pose, LimbPart part, bool left) {
    for (const Limb& limb : pose.limbs) {
        if (limb.part == part && limb.left == left) return limb;
    }
    // qFatal ends the whole test program and does not return, which is why no return follows it.
    qFatal("no such limb");
}

// Looks at both end points of each limb, not at any drawn thickness. A pose without limbs gives
// infinity, which the callers' closeness checks reject.
double Lowest(const FigurePose& pose) {
    double lowest = std::numeric_limits<double>::infinity();
    for (const Limb& limb : pose.limbs) lowest = std::min({lowest, limb.from.y, limb.to.y});
    return lowest;
}

// Pixels of about `color` inside `area`.
int CountColor(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    // QRect's bottom() and right() name the last row and column inside the area, hence `<=`. The
    // area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Summing the three channel differences lets slightly blended edge pixels count.
            // Against (220, 38, 38), a pixel (230, 50, 50) differs by 34 and counts; (240, 50, 50)
            // differs by 44 and does not.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) < 40) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row, reading the columns with QFETCH. The tests share
// no state, so each builds its own motion, track and plot input.
class PlotTest : public QObject {
    Q_OBJECT

private slots:
    void trackHoldsAndInterpolates_data() {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("expected");
        QTest::newRow("before the first frame") << -5.0 << 7 << 30.0;
        // Channel 7 goes from 30 at time 0 to 130 at time 10, so time 5 gives 80.
        QTest::newRow("halfway to the second frame") << 5.0 << 7 << 80.0;
        QTest::newRow("two frames at one time: the later") << 10.0 << 7 << 90.0;
        QTest::newRow("left out: held") << 20.0 << 7 << 90.0;
        // Channel 0 waits at its standard 100 up to the frame at time 10, then heads for 120 at
        // time 30. Time 20 is half of that way: 110.
        QTest::newRow("never given yet: standard pose, then moving") << 20.0 << 0 << 110.0;
        QTest::newRow("after the last frame") << 99.0 << 0 << 120.0;
        // NaN compares false with every number, so a search by time has no natural answer for it;
        // the first frame is the agreed one.
        QTest::newRow("no number: the first frame") << std::nan("") << 7 << 30.0;
    }
    void trackHoldsAndInterpolates() {
        QFETCH(double, time);
        QFETCH(int, channel);
        QFETCH(double, expected);
        const MotionTrack track(HoldingMotion());
        QCOMPARE(track.PoseAt(time)[static_cast<std::size_t>(channel)], expected);
    }

    void trackRangesCountGivenValuesOnly() {
        const MotionTrack track(HoldingMotion());
        QCOMPARE(track.FrameCount(), std::size_t{4});
        QVERIFY(!track.Range(0).empty);
        // The single given value makes both ends 120. The standard 100 that PoseAt fills in for
        // the earlier frames must not widen the range.
        QCOMPARE(track.Range(0).low, 120.0);
        QCOMPARE(track.Range(0).high, 120.0);
        QCOMPARE(track.Range(7).low, 30.0);
        // The 130 of frame 1 counts even though frame 2 replaces it at the same moment.
        QCOMPARE(track.Range(7).high, 130.0);
        QVERIFY(track.Range(5).empty);
        // The arguments are frame, then channel: frame 3 leaves out channel 7 but gives channel 0.
        QVERIFY(!track.Given(3, 7));
        QVERIFY(track.Given(3, 0));
        QCOMPARE(track.FrameAt(10.0), std::size_t{2});
    }

    void trackKeepsTimesInOrder() {
        // A time that goes back or is no number must not break the search.
        Motion motion = MakeMotion({{0, {}}, {20, {}}, {5, {}}, {30, {}}});
        // Replaces the 30 of the last frame, so the track receives 0, 20, 5 and NaN.
        motion.frames[3].time = std::nan("");
        const MotionTrack track(motion);
        // A NaN kept by the track would fail here too, since any comparison with it is false.
        for (std::size_t i = 1; i < track.FrameCount(); ++i) QVERIFY(track.Time(i) >= track.Time(i - 1));
        // Neither the 5 nor the NaN may move the end: the latest time reached, 20, stays.
        QCOMPARE(track.EndTime(), 20.0);
    }

    void everyFormatsStandardPoseStandsTheSame_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<double>>("values");
        // The standard pose as examples/walk.rsf and examples/bow.rsf write it.
        const QList<double> script = {100, 76, 145, 93, 100, 100, 100, 30, 80, 100, 100, 100,
                                      100, 170, 120, 100, 100, 100, 100, 76, 145, 107, 100, 100};
        // Both iterators must belong to one array, so this relies on StandardPose returning a
        // reference rather than a fresh copy.
        QList<double> clip(StandardPose().begin(), StandardPose().end());
        // The format travels as an int and is cast back in the test, so MotionFormat needs no
        // metatype declaration of its own.
        QTest::newRow("roboScript") << static_cast<int>(MotionFormat::RoboScript) << script;
        QTest::newRow("Programming Simulator") << static_cast<int>(MotionFormat::ProgramSimulator) << script;
        QTest::newRow("clip") << static_cast<int>(MotionFormat::RoboBasicClip) << clip;
        QTest::newRow("SimROBOT") << static_cast<int>(MotionFormat::SimRobot) << clip;
    }
    void everyFormatsStandardPoseStandsTheSame() {
        QFETCH(int, format);
        QFETCH(QList<double>, values);
        ServoValues servo{};
        // std::copy checks no bounds: a row must not hold more values than ServoValues has room
        // for, and any it lacks would stay 0.
        std::copy(values.begin(), values.end(), servo.begin());
        const ServoValues clip = ToClipDirections(servo, static_cast<MotionFormat>(format));
        for (int c = 0; c < kChannelCount; ++c) QCOMPARE(clip[static_cast<std::size_t>(c)], StandardPose()[static_cast<std::size_t>(c)]);
    }

    void standardPoseIsSymmetricAndStands() {
        const FigurePose pose = PoseFigure(StandardPose());
        // Walks the left limbs and fetches each one's right partner. Mirroring negates x and
        // leaves height and depth alone; a left limb with no partner ends the run in LimbOf.
        for (const Limb& left : pose.limbs) {
            if (!left.left) continue;
            const Limb& right = LimbOf(pose, left.part, false);
            QCOMPARE(left.from.x, -right.from.x);
            QCOMPARE(left.to.x, -right.to.x);
            QCOMPARE(left.to.y, right.to.y);
            QCOMPARE(left.to.z, right.to.z);
        }
        // The ground is y = 0, and the tolerance covers only rounding in the joint calculations.
        QVERIFY(std::abs(Lowest(pose)) < 1e-9);
        // Arms hang: the hands below the shoulders, beside the body.
        const Limb& forearm = LimbOf(pose, LimbPart::Forearm, true);
        QVERIFY(forearm.to.y < LimbOf(pose, LimbPart::UpperArm, true).from.y - 100);
        QVERIFY(forearm.to.x > 0);
    }

    void jointsTurnTheirLimbs_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("expect");
        // Limb parts go through the table as ints, like the formats above, and are cast back when
        // the limb is looked up.
        const int upper = static_cast<int>(LimbPart::UpperArm);
        const int thigh = static_cast<int>(LimbPart::Thigh);
        QTest::newRow("LUpperArm 100: left arm straight out") << 7 << 100.0 << upper << true << "out level";
        QTest::newRow("RUpperArm 100: right arm straight out") << 13 << 100.0 << upper << false << "out level";
        QTest::newRow("LUpperArm 190: left arm straight up") << 7 << 190.0 << upper << true << "up";
        QTest::newRow("LShoulder 190: left arm forward") << 6 << 190.0 << upper << true << "forward";
        QTest::newRow("RShoulder 10: right arm back") << 12 << 10.0 << upper << false << "back";
        QTest::newRow("LKnee 153: left thigh forward") << 3 << 153.0 << thigh << true << "forward";
        QTest::newRow("LThigh 130: left leg out") << 4 << 130.0 << thigh << true << "out";
        QTest::newRow("RThigh 130: right leg out") << 22 << 130.0 << thigh << false << "out";
    }
    void jointsTurnTheirLimbs() {
        QFETCH(int, channel);
        QFETCH(double, value);
        QFETCH(int, part);
        QFETCH(bool, left);
        QFETCH(QString, expect);
        ServoValues values = StandardPose();
        values[static_cast<std::size_t>(channel)] = value;
        const FigurePose pose = PoseFigure(values);
        const Limb& limb = LimbOf(pose, static_cast<LimbPart>(part), left);
        // Left is positive x, so the sign is flipped for right limbs and one "out" check serves
        // both sides.
        const double outward = (limb.to.x - limb.from.x) * (left ? 1 : -1);
        const double up = limb.to.y - limb.from.y;
        const double forward = limb.to.z - limb.from.z;
        // Dividing out the length makes the thresholds cosines of the angle to the wanted
        // direction: 0.99 allows about 8 degrees, 0.8 about 37 and 0.4 about 66.
        const double length = std::hypot(outward, up, forward);
        if (expect == QLatin1String("out level")) {
            QVERIFY(outward > 0.99 * length);
        } else if (expect == QLatin1String("up")) {
            QVERIFY(up > 0.99 * length);
        } else if (expect == QLatin1String("forward")) {
            QVERIFY(forward > 0.8 * length);
        } else if (expect == QLatin1String("back")) {
            QVERIFY(forward < -0.8 * length);
        } else if (expect == QLatin1String("out")) {
            QVERIFY(outward > 0.4 * length);
        } else {
            // Catches a misspelt word in the table, which would otherwise pass without checking
            // anything.
            QFAIL("unknown expectation");
        }
    }

    void crouchingLowersTheBody() {
        ServoValues values = StandardPose();
        // Both hips forward, knees bent, ankles back: a crouch with flat feet.
        for (int leg : {0, 18}) {
            // The three changes add up to zero (40 - 80 + 40), which keeps the soles level while
            // the leg folds.
            values[static_cast<std::size_t>(leg + 3)] += 40;
            values[static_cast<std::size_t>(leg + 2)] -= 80;
            values[static_cast<std::size_t>(leg + 1)] += 40;
        }
        const FigurePose crouch = PoseFigure(values);
        const FigurePose stand = PoseFigure(StandardPose());
        QVERIFY(crouch.hips.y < stand.hips.y - 20);
        // The pose is set down on the ground again after folding, so a crouch shows as lower hips
        // and not as feet in the air.
        QVERIFY(std::abs(Lowest(crouch)) < 1e-9);
    }

    void limitBreaksAreMarked_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("triangles");
        // The motion below takes channel 7 through 30, 20, 150 and 140, all within 0 to 255.
        QTest::newRow("within every limit") << 0.0 << 255.0 << 1000.0 << false << false;
        // With 25 to 140 allowed, 20 is too low and 150 too high, while 140 lies on the limit
        // itself. The speed limit stays high so that only rings can appear.
        QTest::newRow("a range narrowed") << 25.0 << 140.0 << 1000.0 << true << false;
        // The step from 20 to 150 within 10 units of time is the steepest and breaks a limit of
        // 20; the range is wide open, so only triangles can appear.
        QTest::newRow("a slow servo") << 0.0 << 255.0 << 20.0 << false << true;
    }
    void limitBreaksAreMarked() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, speed);
        QFETCH(bool, rings);
        QFETCH(bool, triangles);
        const Motion motion = MakeMotion({{0, {{7, 30}}}, {10, {{7, 20}}}, {20, {{7, 150}}}, {30, {{7, 140}}}});
        const MotionTrack track(motion);
        Profile profile;
        profile.limits[7] = {low, high};
        profile.maxServoSpeed = speed;
        const CheckReport check = CheckMotion(motion, profile);
        PlotInput input;
        // The input keeps pointers to the track, profile and report, so all three must live until
        // the picture is drawn.
        input.motion = &track;
        input.profile = &profile;
        input.check = &check;
        input.texts = EnglishTexts();
        const QImage image = PlotPicture::Image(input);
        // The picture's 1200 by 720 less its margins, 1030 by 644, so that colours in the margins
        // are not counted.
        const QRect curves(74, 46, 1200 - 74 - 96, 720 - 46 - 30);
        // Comparing with the flag tests absence as well as presence, and asking for more than 10
        // pixels ignores strays. The red and the yellow differ by 213 in CountColor's measure, so
        // neither is taken for the other.
        QCOMPARE(CountColor(image, curves, QColor(220, 38, 38)) > 10, rings);
        QCOMPARE(CountColor(image, curves, QColor(250, 204, 21)) > 10, triangles);
    }

    void hiddenChannelsAreNotDrawn() {
        // Only LUpperArm moves, so its colour is only on its own curve.
        const MotionTrack track(MakeMotion({{0, {{7, 30}}}, {30, {{7, 150}}}, {60, {{7, 60}}}}));
        PlotInput input;
        input.motion = &track;
        input.texts = EnglishTexts();
        // Hides every channel, then shows 7 alone.
        input.hidden.set();
        input.hidden.reset(7);
        const QRect curves(80, 50, 1200 - 80 - 100, 720 - 50 - 34);  // the lanes, not the legend
        const QColor color = MotionPlot::ChannelColor(7);
        QVERIFY(CountColor(PlotPicture::Image(input), curves, color) > 100);
        input.hidden.set(7);
        // Only the hidden bit changed since the last drawing, so any pixel left in this colour
        // would come from the hidden curve.
        QCOMPARE(CountColor(PlotPicture::Image(input), curves, color), 0);
    }

    void extremeMotionsStillDraw_data() {
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<double>("value");
        QTest::newRow("no frames") << QList<double>{} << 0.0;
        QTest::newRow("one frame") << QList<double>{5} << 100.0;
        // Doubles near 1e18 lie 128 apart, so 1e18 + 1 equals 1e18: two frames share a time before
        // a jump to 1e300.
        QTest::newRow("huge times") << QList<double>{1e18, 1e18 + 1, 1e300} << 100.0;
        // Each time is finite, but the span between them, 3.4e308, overflows to infinity.
        QTest::newRow("times at the ends of double") << QList<double>{-1.7e308, 1.7e308} << 100.0;
        QTest::newRow("huge values") << QList<double>{0, 10} << 1e300;
        QTest::newRow("huge values of both signs") << QList<double>{0, 10} << -1e300;
        QTest::newRow("infinite values") << QList<double>{0, 10} << std::numeric_limits<double>::infinity();
    }
    void extremeMotionsStillDraw() {
        // Whatever a file holds, the picture is drawn and drawing ends.
        QFETCH(QList<double>, times);
        QFETCH(double, value);
        Motion motion;
        for (double time : times) {
            MotionFrame frame;
            frame.time = time;
            frame.values.fill(value);
            motion.frames.push_back(frame);
        }
        const MotionTrack track(motion);
        PlotInput input;
        input.motion = &track;
        input.texts = EnglishTexts();
        const QImage image = PlotPicture::Image(input, QSize(400, 300));
        // An image that could not be made would have size 0 by 0, so the size also shows that
        // there is a picture.
        QCOMPARE(image.size(), QSize(400, 300));
    }

    void groupsHaveTheirOwnColours() {
        for (int a = 0; a < kChannelCount; ++a) {
            // Starting at a + 1 visits each pair once. This asks only for different colours across
            // all groups; the next test measures how far apart they are within a group.
            for (int b = a + 1; b < kChannelCount; ++b) QVERIFY(MotionPlot::ChannelColor(a) != MotionPlot::ChannelColor(b));
        }
    }

    // Neighbouring curves of a group must be told apart, and every curve
    // and legend swatch must stand out from the white page: within a group
    // every two colours lie at least 15 apart in CIELAB (a step a reader
    // sees at a glance), and each has a contrast of 3:1 against white.
    void shadesWithinAGroupCanBeToldApart() {
        // Undoes the sRGB curve, because luminance and CIELAB are defined on linear light.
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const auto lab = [&](const QColor& color) {
            const double r = linear(color.redF()), g = linear(color.greenF()), b = linear(color.blueF());
            // Dividing by the white point makes white come out as x = y = z = 1, that is lightness
            // 100 with no colour.
            const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
            const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
            const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
            const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
            // Lightness, the two colour axes, and the plain luminance, which the contrast check
            // needs.
            return std::array<double, 4>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)), y};
        };
        for (int a = 0; a < kChannelCount; ++a) {
            const auto la = lab(MotionPlot::ChannelColor(a));
            // White's luminance is 1, hence 1.05 on top. A ratio of 3 means a luminance of at most
            // 0.30.
            QVERIFY2(1.05 / (la[3] + 0.05) >= 3.0, qPrintable(QStringLiteral("channel %1 is too pale").arg(a)));
            // Groups are six channels long and the bound is the end of a's own group: for a = 7 it
            // is 12, so b runs from 8 to 11.
            for (int b = a + 1; b < (a / 6 + 1) * 6; ++b) {
                const auto lb = lab(MotionPlot::ChannelColor(b));
                const double distance = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                QVERIFY2(distance >= 15.0, qPrintable(QStringLiteral("channels %1 and %2: %3").arg(a).arg(b).arg(distance)));
            }
        }
    }

    // The legend lists the channels drawn, no hidden one and none the
    // motion never gives a value (a .srm file leaves eight out).
    void legendListsOnlyTheChannelsDrawn() {
        Motion motion;
        motion.format = MotionFormat::SimRobot;
        // Built by hand because MakeMotion would give every channel a value; here all but the five
        // set below stay empty.
        MotionFrame frame;
        for (int c : {0, 1, 2, 7, 8}) frame.values[static_cast<std::size_t>(c)] = 100.0;
        motion.frames = {frame};
        const MotionTrack track(motion);
        PlotInput input;
        input.motion = &track;
        input.hidden[1] = true;
        // Channel 1 is given but hidden, and 3 to 5 are never given, so the first group keeps 0
        // and 2.
        QCOMPARE(MotionPlot::LegendChannels(input, 0), (std::vector<int>{0, 2}));
        QCOMPARE(MotionPlot::LegendChannels(input, 1), (std::vector<int>{7, 8}));
        QVERIFY(MotionPlot::LegendChannels(input, 2).empty());
    }

    // At a script's first frame every servo is at 100: both arms straight
    // out. The whole figure stays inside its view, the hands included, so
    // nothing is cut at the edge or drawn into the view beside it.
    void theFirstFrameOfAScriptFitsItsView() {
        ServoValues start{};
        start.fill(100.0);
        const FigurePose pose = PoseFigure(ToClipDirections(start, MotionFormat::RoboScript));
        for (FigureAngle angle : {FigureAngle::Front, FigureAngle::Side}) {
            QImage image(400, 400, QImage::Format_ARGB32);
            image.fill(Qt::white);
            // Leaves at least 50 pixels of image around the view, so anything drawn past its edge
            // lands on the image and is found below.
            const QRectF area(100, 50, 200, 300);
            {
                // The inner block ends the painter before the pixels are read.
                QPainter painter(&image);
                RobotFigure::Paint(painter, area, pose, angle);
            }
            // Starting values no pixel can have: if nothing is drawn, right stays below left and
            // the check after the loops fails.
            int left = image.width(), right = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Any pixel that is not pure white counts, so faint blended edges are measured
                    // as well.
                    if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            QVERIFY(right >= left);
            // A margin of a few pixels on either side: nothing touches the edge.
            QVERIFY2(left >= area.left() + 2 && right <= area.right() - 2,
                     qPrintable(QStringLiteral("view %1: %2..%3").arg(static_cast<int>(angle)).arg(left).arg(right)));
        }
    }

    void plotFileFormats_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<PlotFormat>>("format");
        QTest::newRow("svg") << "walk.svg" << std::optional<PlotFormat>(PlotFormat::Svg);
        QTest::newRow("PNG in capitals") << "WALK.PNG" << std::optional<PlotFormat>(PlotFormat::Png);
        QTest::newRow("other picture") << "walk.jpg" << std::optional<PlotFormat>();
        // The word alone is a file name without an extension, so it names no format.
        QTest::newRow("no dot") << "svg" << std::optional<PlotFormat>();
    }
    void plotFileFormats() {
        QFETCH(QString, name);
        QFETCH(std::optional<PlotFormat>, format);
        QCOMPARE(PlotPicture::FormatOf(name), format);
    }

    void plotPicturesAreValid() {
        const MotionTrack track(MakeMotion({{0, {{7, 30}}}, {30, {{7, 150}, {19, 60}}}, {60, {{7, 60}}}}));
        PlotInput input;
        input.motion = &track;
        input.texts = EnglishTexts();
        // A title outside ASCII shows whether the text survives into the SVG.
        input.title = QStringLiteral("歩行.rsf");

        const QImage png = QImage::fromData(PlotPicture::Bytes(input, PlotFormat::Png), "PNG");
        QCOMPARE(png.size(), PlotPicture::kDefaultSize);
        QVERIFY(CountColor(png, png.rect(), MotionPlot::ChannelColor(7)) > 100);

        // QSKIP leaves the test at this point, so the PNG checks stand before it and run in every
        // build.
        if (!PlotPicture::CanWriteSvg()) QSKIP("built without Qt Svg");
        const QByteArray svg = PlotPicture::Bytes(input, PlotFormat::Svg);
        QXmlStreamReader reader(svg);
        int curves = 0;
        QString root;
        // The reader also reports its end on malformed XML, so the loop finishes either way and
        // hasError below tells the cases apart.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) continue;
            if (root.isEmpty()) root = reader.name().toString();
            if (reader.name() == QLatin1String("polyline")) ++curves;
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(root, QStringLiteral("svg"));
        // MakeMotion gives every channel a value and none is hidden, so there is at least one
        // polyline for each.
        QVERIFY(curves >= kChannelCount);
        // Looks for the raw bytes of the title, so it must be written as UTF-8 and not as
        // character references.
        QVERIFY(svg.contains("歩行.rsf"));
    }
};

// Supplies main with the application object that drawing text needs. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlotTest)
#include "plot_test.moc"
