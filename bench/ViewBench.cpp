// The motion view's figures against its targets: a 10,000-frame motion
// opens in under 0.5 s, and plays without dropped frames. Measured, not
// asserted: servoloom-view-bench [FRAMES] prints the times.
//
// Opening is timed from the file's bytes to the first painted window:
// reading the motion, preparing it for drawing, and the first paint of the
// curves and the figure. Playing is timed per cursor step as the view's
// timer makes it (move the cursor, pose the figure, repaint both), against
// the 30.3 ms a frame of the motion lasts at 33 frames a second; then the
// view plays for real for three seconds and the late ticks are counted.

#include "InputGenerator.h"

#include "ui/UiFonts.h"
#include "ui/motion/CurveView.h"
#include "ui/motion/FigureView.h"
#include "ui/motion/MotionView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace servoloom;

namespace {

double Ms(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// A roboScript file of at least `frames` frames.
std::string ScriptOfFrames(std::size_t frames) {
    bench::InputGenerator generator;
    std::size_t bytes = frames * 120;
    for (;;) {
        std::string script = generator.RoboScript(bytes);
        const std::size_t got = ReadMotion(script, "bench.rsf").frames.size();
        if (got >= frames) return script;
        bytes = bytes * frames / std::max<std::size_t>(got, 1) + 4096;
    }
}

void Report(const char* what, std::vector<double> times, double budget) {
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    const std::size_t over = static_cast<std::size_t>(std::count_if(times.begin(), times.end(), [&](double t) { return t > budget; }));
    std::printf("%-34s n=%zu mean %.2f ms, median %.2f ms, p99 %.2f ms, max %.2f ms, over %.1f ms: %zu\n", what,
                times.size(), sum / static_cast<double>(times.size()), times[times.size() / 2],
                times[times.size() * 99 / 100], times.back(), budget, over);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallUiFonts();
    const std::size_t frames = argc > 1 ? std::stoul(argv[1]) : 10000;
    const std::string script = ScriptOfFrames(frames);

    // Opening, three times; the first run also pays for fonts and caches.
    for (int run = 0; run < 3; ++run) {
        MotionView view;
        view.resize(1280, 760);
        QElapsedTimer clock;
        clock.start();
        MotionFile file;
        file.bytes = script;
        file.motion = ReadMotion(file.bytes, "bench.rsf");
        const double read = Ms(clock);
        view.ShowMotion(std::move(file));
        const double shown = Ms(clock);
        view.show();
        view.Curves()->repaint();
        view.Figure()->repaint();
        const double painted = Ms(clock);
        std::printf("open %zu frames (%zu bytes), run %d: read %.1f ms, prepare %.1f ms, first paint %.1f ms, total %.1f ms\n",
                    view.Track().FrameCount(), script.size(), run + 1, read, shown - read, painted - shown, painted);
    }

    MotionView view;
    view.resize(1280, 760);
    MotionFile file;
    file.bytes = script;
    file.motion = ReadMotion(file.bytes, "bench.rsf");
    view.ShowMotion(std::move(file));
    view.show();
    QApplication::processEvents();
    const double frame = 1000.0 / kFramesPerSecond;

    // One cursor step as the timer makes it, synchronously painted, and
    // its parts.
    std::vector<double> steps, moves, curves, figures;
    const double end = view.Track().EndTime();
    for (int i = 0; i < 600; ++i) {
        QElapsedTimer clock;
        clock.start();
        view.SetTime(end * i / 600.0);
        const double moved = Ms(clock);
        view.Curves()->repaint();
        const double curved = Ms(clock);
        view.Figure()->repaint();
        const double done = Ms(clock);
        steps.push_back(done);
        moves.push_back(moved);
        curves.push_back(curved - moved);
        figures.push_back(done - curved);
    }
    Report("cursor step + repaint", steps, frame);
    Report("  of which moving the cursor", moves, frame);
    Report("  of which painting the curves", curves, frame);
    Report("  of which painting the figure", figures, frame);

    // Playing for real: intervals between the cursor's moves.
    std::vector<double> intervals;
    QElapsedTimer wall;
    double last = -1;
    double lastTime = view.Time();
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (view.Time() == lastTime) return;
        lastTime = view.Time();
        const double now = Ms(wall);
        if (last >= 0) intervals.push_back(now - last);
        last = now;
    });
    view.SetTime(0);
    wall.start();
    view.Play();
    probe.start();
    QTimer::singleShot(3000, &application, &QApplication::quit);
    QApplication::exec();
    view.Pause();
    if (!intervals.empty()) Report("playing: between cursor moves", intervals, frame);
    return 0;
}
