#include "motion/Export.h"

#include "core/Text.h"

namespace servoloom {

namespace {

constexpr std::array<std::string_view, 4> kKnownExtensions{".rsf", ".srm", ".bas", ".txt"};

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && EqualsNoCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace

std::span<const ExportFormat> ExportFormats() {
    // The writers are the built-in rows, which come first in the table.
    std::span<const FormatRow> rows = Formats();
    std::size_t written = 0;
    while (written < rows.size() && rows[written].write != nullptr) ++written;
    return rows.first(written);
}

const ExportFormat* FindExportFormat(std::string_view word) {
    for (const ExportFormat& format : ExportFormats()) {
        if (format.word == word) return &format;
    }
    return nullptr;
}

const ExportFormat* ExportFormatOf(MotionFormat format) {
    for (const ExportFormat& row : ExportFormats()) {
        if (row.format == format) return &row;
    }
    return nullptr;
}

std::string ExportName(std::string_view inputName, const MotionEdits& edits, MotionFormat to) {
    std::string name(inputName);
    for (std::string_view extension : kKnownExtensions) {
        if (EndsWithNoCase(name, extension)) {
            name.resize(name.size() - extension.size());
            break;
        }
    }
    if (edits.mirror) name += "_mirror";
    if (edits.reverse) name += "_reverse";
    if (edits.timeScale != 1.0) name += "_x" + FormatPlain(edits.timeScale);
    if (const ExportFormat* format = ExportFormatOf(to)) name += format->ending;
    return name;
}

std::string ExportMotion(const Motion& motion, MotionFormat to, std::string_view outputName) {
    const ExportFormat* format = ExportFormatOf(to);
    return format ? format->write(motion, outputName) : std::string();
}

}  // namespace servoloom
