#include "cli/Messages.h"

#include "core/DiagnosticText.h"
#include "core/PathText.h"

namespace servoloom::cli {

std::string Describe(const Diagnostic& d, const JobItem* item, std::string_view kindWord) {
    DiagnosticPlaces places;
    if (item && item->target) places.target = PathToUtf8(*item->target);
    places.kind = std::string(kindWord);
    places.skipped = item && item->skipped;
    return DiagnosticEnglish(d, places);
}

}  // namespace servoloom::cli
