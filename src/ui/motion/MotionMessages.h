#pragma once

// The motion view's words for what the core reports as values.

#include "core/Diagnostic.h"
#include "formats/Motion.h"

#include <QCoreApplication>
#include <QString>

namespace servoloom {

class MotionMessages {
    Q_DECLARE_TR_FUNCTIONS(MotionMessages)

public:
    static QString FormatName(MotionFormat format);
    // One line for the user, with the input line when there is one: the
    // same wording as the conversions' messages.
    static QString Describe(const Diagnostic& diagnostic);
};

}  // namespace servoloom
