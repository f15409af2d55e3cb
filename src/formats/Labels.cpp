/*
 * Makes names fit for roboBASIC: one path swaps control codes for underscores and keeps the rest,
 * the other builds a label of ASCII letters, digits and underscores. The warning shares the label
 * test, so it appears exactly when the label differs from the name. File names lose their folder
 * and extension but are not turned into labels.
 */
#include "formats/Labels.h"

#include "core/Printable.h"
#include "core/Text.h"

#include <algorithm>

namespace servoloom {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLabelChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

bool Continues(std::string_view text, std::size_t i, std::string_view bytes) {
    return text.substr(i, bytes.size()) == bytes;
}

std::string_view FileNameOnly(std::string_view name) {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::string RoboBasicNameText(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) {
            out += '_';
            ++i;
        } else if (c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(name[i + 1]) >= 0x80) {
            out += '_';  // U+0080..U+009F
            i += 2;
        } else if (i + 3 < name.size() &&
                   ((Continues(name, i, "\xF4\x8F\xBC") && static_cast<unsigned char>(name[i + 3]) <= 0x9F) ||
                    Continues(name, i, "\xF4\x8F\xBD\xBF"))) {
            // The carried form is U+10FF00 plus the byte, so 0x1F arrives as F4 8F BC 9F.
            out += '_';  // a carried raw byte that is a control code
            i += 4;
        } else {
            out += name[i++];
        }
    }
    return out;
}

bool IsRoboBasicLabel(std::string_view label) {
    return !label.empty() && IsLetter(label.front()) && std::all_of(label.begin(), label.end(), IsLabelChar);
}

std::string RoboBasicLabel(std::string_view name) {
    if (IsRoboBasicLabel(name)) return std::string(name);
    std::string label;
    label.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        if (IsLabelChar(name[i])) {
            label += name[i++];
            continue;
        }
        // One "_" a character: a whole UTF-8 sequence, or one byte that
        // is not part of one.
        label += '_';
        // At least one byte is skipped, so the loop ends even on a zero length.
        i += std::max<std::size_t>(1, Utf8CharLength(name.substr(i)));
    }
    // "1-a" is "1_a" by now and becomes "motion1_a"; an empty name becomes "motion".
    if (label.empty() || !IsLetter(label.front())) label.insert(0, "motion");
    return label;
}

std::optional<Diagnostic> LabelWarning(std::string_view name) {
    if (IsRoboBasicLabel(name)) return std::nullopt;
    Diagnostic d = MakeDiagnostic(DiagCode::NameNotALabel, Severity::Warning);
    // "my walk" gives "my walk/my_walk".
    d.detail = std::string(name) + "/" + RoboBasicLabel(name);
    return d;
}

std::string LabelOfFileName(std::string_view fileName) {
    const std::string_view name = FileNameOnly(fileName);
    for (std::string_view extension : {".srm", ".rsf", ".bas"}) {
        if (ContainsNoCase(name, extension)) return RemoveFirstNoCase(name, extension);
    }
    const std::size_t dot = name.rfind('.');
    // A leading dot is no extension: ".walk" stays whole, while "a.b.txt" gives "a.b".
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace servoloom
