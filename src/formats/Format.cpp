/*
 * Keeps one growable table of format rows, built on first use, and answers lookups by scanning it
 * or by indexing it with a format's value. Registration appends to the same table, so added
 * formats show up in lookups, detection and chooser filters alike. The pointers and spans handed
 * out refer to the table's own rows.
 */
#include "formats/Format.h"

#include "core/Text.h"

namespace servoloom {

// Each built-in format's row, defined in its folder.
const FormatRow& RoboScriptFormat();
const FormatRow& ProgramSimulatorFormat();
const FormatRow& RoboBasicClipFormat();
const FormatRow& RoboBasicProgramFormat();
const FormatRow& SimRobotFormat();

namespace {

std::vector<FormatRow>& FormatList() {
    // The order must follow MotionFormat's values, because FormatRowOf uses the value as an index.
    static std::vector<FormatRow> rows{
        RoboScriptFormat(), ProgramSimulatorFormat(), RoboBasicClipFormat(), RoboBasicProgramFormat(), SimRobotFormat(),
    };
    return rows;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace

std::span<const FormatRow> Formats() { return FormatList(); }

const FormatRow* FindFormat(std::string_view word) {
    for (const FormatRow& row : FormatList()) {
        if (row.word == word) return &row;
    }
    return nullptr;
}

const FormatRow* FormatRowOf(MotionFormat format) {
    const int index = static_cast<int>(format);
    if (index < 0 || index >= static_cast<int>(FormatList().size())) return nullptr;
    return &FormatList()[static_cast<std::size_t>(index)];
}

MotionFormat RegisterFormat(FormatRow row) {
    // The size before the append is the new row's index: 5 for the first one registered.
    row.format = static_cast<MotionFormat>(FormatList().size());
    // Growth may move the rows, which leaves earlier pointers and spans dangling.
    FormatList().push_back(row);
    return row.format;
}

MotionFormat DetectRegisteredFormat(std::string_view bytes, std::string_view fileName) {
    for (const FormatRow& row : FormatList()) {
        // Rows without a detect function are passed over, and the first match in table order wins.
        if (row.detect && row.detect(bytes, fileName)) return row.format;
    }
    return MotionFormat::Unknown;
}

std::vector<FileTypeRow> FileTypeRows() {
    std::vector<FileTypeRow> types;
    for (const FormatRow& row : FormatList()) {
        bool known = false;
        for (const FileTypeRow& type : types) known = known || EqualsNoCase(type.name, row.fileType.name);
        // Formats sharing a type name add one entry, taken from the earliest row.
        if (!known) types.push_back(row.fileType);
    }
    return types;
}

const FileTypeRow* FindFileType(std::string_view name) {
    for (const FormatRow& row : FormatList()) {
        if (EqualsNoCase(row.fileType.name, name)) return &row.fileType;
    }
    return nullptr;
}

const FileTypeRow* FileTypeOfName(std::string_view fileName) {
    for (const FormatRow& row : FormatList()) {
        const std::string_view extension = row.fileType.extension;
        // An empty extension would match every name, so plain text is never the answer here.
        if (extension.empty() || fileName.size() < extension.size()) continue;
        if (EqualsNoCase(fileName.substr(fileName.size() - extension.size()), extension)) return &row.fileType;
    }
    return nullptr;
}

std::vector<std::string> ChooserFilters(std::string (*caption)(const FileTypeRow& type)) {
    std::vector<std::string> filters;
    for (const FileTypeRow& type : FileTypeRows()) {
        std::string filter = caption ? caption(type) : std::string(type.chooserCaption);
        if (type.extension.empty()) {
            filter += " (*)";
        } else {
            // For ".rsf" this adds " (*.rsf *.RSF)".
            filter += " (*" + std::string(type.extension) + " *" + Upper(type.extension) + ")";
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace servoloom
