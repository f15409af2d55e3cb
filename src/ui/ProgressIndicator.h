#pragma once

// The progress bar of a folder run. Every change is shown at once: the run
// blocks the event loop, so nothing would repaint it later.

namespace servoloom {

class ProgressIndicator {
public:
    virtual ~ProgressIndicator() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetValue(int value) = 0;
    // 0 shows activity without a known end.
    virtual void SetMaximum(int maximum) = 0;
};

}  // namespace servoloom
