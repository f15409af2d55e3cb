/*
 * Passes each change on to the bar and paints at once with repaint(), where update() would wait
 * for the event loop.
 */
#include "ui/QtProgressIndicator.h"

#include <QProgressBar>

namespace servoloom {

void QtProgressIndicator::Show() {
    mBar.show();
    mBar.repaint();
}

void QtProgressIndicator::Hide() {
    mBar.hide();
    // The parent has to redraw the area the hidden bar covered.
    if (QWidget* parent = mBar.parentWidget()) parent->repaint(mBar.geometry());
}

void QtProgressIndicator::SetValue(int value) {
    mBar.setValue(value);
    mBar.repaint();
}

void QtProgressIndicator::SetMaximum(int maximum) {
    mBar.setMaximum(maximum);
    mBar.repaint();
}

}  // namespace servoloom
