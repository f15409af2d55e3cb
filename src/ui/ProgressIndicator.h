#pragma once

// The progress bar of a folder run. Every change is shown at once, so that
// the bar keeps up with a run of many small files.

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
