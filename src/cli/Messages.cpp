#include "cli/Messages.h"

#include "core/DiagnosticText.h"
#include "core/PathText.h"

namespace servoloom::cli {

std::string Describe(const Diagnostic& d, const JobItem* item, std::string_view kindWord) {
    DiagnosticPlaces places;
    if (item && item->target) places.target = PathToUtf8(*item->target);
    places.kind = std::string(kindWord);
    places.skipped = item && item->skipped;
    // The line goes with the file (Place), not into the message.
    Diagnostic unplaced = d;
    unplaced.line = 0;
    return DiagnosticEnglish(unplaced, places);
}

std::string Place(const std::string& file, int line) { return line > 0 ? file + ":" + std::to_string(line) : file; }

}  // namespace servoloom::cli
