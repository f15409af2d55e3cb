#pragma once

// Texts below the window that the window shows: lupdate collects what
// QT_TRANSLATE_NOOP marks for the window's translations, and the window
// translates each where it shows it. Below the window there is no toolkit,
// so the marker only hands its text on (as Qt's own does).

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
