#pragma once

// The motion view reads a file on a worker thread; tests open a file and
// wait for its motion before they look.

#include "ui/motion/MotionView.h"

#include <QSignalSpy>

#include <filesystem>

namespace servoloom {

// Opens `path` and waits for the read: whether its motion is now shown.
inline bool OpenAndWait(MotionView& view, const std::filesystem::path& path) {
    QSignalSpy finished(&view, &MotionView::OpenFinished);
    if (!view.Open(path)) return false;
    if (finished.isEmpty() && !finished.wait(20000)) return false;
    return finished.takeLast().at(0).toBool();
}

}  // namespace servoloom
