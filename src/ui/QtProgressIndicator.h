#pragma once

// A folder run's progress shown on a QProgressBar, repainted at every
// change because the run holds the event loop.

#include "ui/ProgressIndicator.h"

class QProgressBar;

namespace servoloom {

class QtProgressIndicator : public ProgressIndicator {
public:
    explicit QtProgressIndicator(QProgressBar& bar) : mBar(bar) {}

    void Show() override;
    void Hide() override;
    void SetValue(int value) override;
    void SetMaximum(int maximum) override;

private:
    QProgressBar& mBar;
};

}  // namespace servoloom
