#include "cli/MotionWording.h"

#include "core/DiagnosticText.h"

namespace servoloom::cli {

std::optional<std::string> MotionWarningText(const Diagnostic& d) {
    if (SeverityOf(d.code) != Severity::Warning) return std::nullopt;
    return FillDiagnosticText(WordingFor(d), d);
}

}  // namespace servoloom::cli
