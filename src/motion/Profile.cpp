/*
 * Reads and writes the robot profile as text: a servo speed limit, a range for each channel and an
 * optional mirror table. Parsing starts from a default profile and goes line by line; a line it
 * can't use adds a warning and leaves the values set so far, so one bad line does not lose the
 * rest. Reading a file wraps the parser, adding errors for a failed read and the file's name on
 * each diagnostic. Formatting writes the same keys the parser knows. The default path is only put
 * together here, not looked up on disk.
 */
#include "motion/Profile.h"

#include "core/FileIo.h"
#include "core/PathText.h"
#include "core/SystemFiles.h"
#include "core/Text.h"
#include "formats/MotionStatements.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace servoloom {

namespace {

using motion_detail::TrimBlanks;

// A whole field as a finite number, as an option's value is read.
std::optional<double> Number(std::string_view text) { return ReadStrictNumber(TrimBlanks(text)); }

// Fields separated by blanks or tabs.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into `text`, which must outlive them.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        // Blanks at the end leave `i` at `start`, and no empty word is added: "10  190 " gives
        // just "10" and "190".
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// At most `limit` bytes of `text`, cut where a UTF-8 character begins,
// with "..." when anything was left off.
std::string Excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // `end` is the first byte left off, in bounds because the text is longer than `limit`. While
    // it is a continuation byte the cut would split a character, so it moves back: six bytes
    // "abcéd" with limit 4 become "abc...". The dots come on top of the limit.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

// Writes `limit` only once both numbers are read and in order, so a refused line changes nothing.
// "90 90" is accepted, "190 10" is not.
bool ReadRange(std::string_view value, ChannelLimit& limit) {
    const std::vector<std::string_view> words = Words(value);
    if (words.size() != 2) return false;
    const std::optional<double> low = Number(words[0]);
    const std::optional<double> high = Number(words[1]);
    if (!low || !high || *low > *high) return false;
    limit = {*low, *high};
    return true;
}

bool ReadMirror(std::string_view value, MirrorRule& rule) {
    const std::vector<std::string_view> words = Words(value);
    if (words.size() < 2 || words.size() > 3) return false;
    const int partner = ChannelOfName(words[0]);
    if (partner < 0) return false;
    // Read into a local rule, so `rule` is untouched on failure. Without a third word the zero
    // keeps the default of MirrorRule.
    MirrorRule read;
    read.partner = partner;
    if (EqualsNoCase(words[1], "reflect")) {
        read.reflect = true;
    } else if (!EqualsNoCase(words[1], "keep")) {
        return false;
    }
    if (words.size() == 3) {
        const std::optional<double> zero = Number(words[2]);
        if (!zero) return false;
        read.zero = *zero;
    }
    rule = read;
    return true;
}

}  // namespace

// Channels lie in four groups of six; group 0 pairs with 3 and 1 with 2, at the same position.
// Channel 7 is group 1, position 1, so its partner is 2 * 6 + 1 = 13, and 13 leads back to 7.
MirrorTable MirrorPairs() {
    MirrorTable table;
    for (int c = 0; c < kChannelCount; ++c) {
        const int group = c / 6;
        table[c].partner = (3 - group) * 6 + c % 6;
    }
    return table;
}

Profile ParseProfile(std::string_view text, std::vector<Diagnostic>& diagnostics) {
    Profile profile;
    // Both lambdas below read this by reference, so it is advanced before anything else is done
    // with a line, blank ones included. The first line is 1.
    int line = 0;
    auto complain = [&](DiagCode code, std::string_view detail) {
        diagnostics.push_back(Diagnostic{code, Severity::Warning, {}, line, Excerpt(detail, kProfileDetailLimit)});
    };
    // Each key read so far, in its one spelling, with the line that gave it.
    std::map<std::string, int> seen;
    auto note = [&](std::string key) {
        // An existing entry is left as it is by emplace, so the earlier line number is still there
        // for the message.
        const auto [earlier, fresh] = seen.emplace(key, line);
        if (!fresh) {
            diagnostics.push_back(Diagnostic{DiagCode::ProfileKeyRepeated, Severity::Warning, {}, line,
                                             key + "/" + std::to_string(earlier->second)});
            earlier->second = line;
        }
    };
    ForEachLine(text, [&](std::string_view raw) {
        ++line;
        // The comment is cut before the "=" is looked for, so an "=" inside a comment can't make a
        // setting. Without a "#", find gives npos and the whole line is kept.
        const std::string_view content = TrimBlanks(raw.substr(0, raw.find('#')));
        if (content.empty()) return;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos) {
            complain(DiagCode::ProfileLineMalformed, content);
            return;
        }
        const std::string_view key = TrimBlanks(content.substr(0, equals));
        const std::string_view value = TrimBlanks(content.substr(equals + 1));
        bool ok = true;
        if (EqualsNoCase(key, "max_servo_speed")) {
            const std::optional<double> speed = Number(value);
            ok = speed && *speed > 0.0;
            if (ok) {
                // Noted only once the value is accepted, so a malformed line neither counts as a
                // repeat nor replaces the earlier value. Among good lines the last one wins.
                note("max_servo_speed");
                profile.maxServoSpeed = *speed;
            }
        } else if (key.size() > 6 && EqualsNoCase(key.substr(0, 6), "range.")) {
            const int channel = ChannelOfName(key.substr(6));
            if (channel < 0) {
                // Returns at once, so the line gets this warning and not the malformed one below
                // as well.
                complain(DiagCode::ProfileKeyUnknown, key);
                return;
            }
            ChannelLimit limit;
            ok = ReadRange(value, limit);
            if (ok) {
                // Built from the channel number, not the text of the key, so two spellings of one
                // channel count as the same key.
                note("range." + ChannelName(channel));
                profile.limits[channel] = limit;
            }
        } else if (key.size() > 7 && EqualsNoCase(key.substr(0, 7), "mirror.")) {
            const int channel = ChannelOfName(key.substr(7));
            if (channel < 0) {
                complain(DiagCode::ProfileKeyUnknown, key);
                return;
            }
            // The first mirror key with a known channel fills the whole table with the plain
            // pairs, so a profile needs to name only the channels that differ. The table must
            // exist before a rule is stored in it.
            if (!profile.mirror) profile.mirror = MirrorPairs();
            MirrorRule rule;
            ok = ReadMirror(value, rule);
            if (ok) {
                note("mirror." + ChannelName(channel));
                (*profile.mirror)[channel] = rule;
            }
        } else {
            complain(DiagCode::ProfileKeyUnknown, key);
            return;
        }
        if (!ok) complain(DiagCode::ProfileLineMalformed, key);
    });
    return profile;
}

ProfileFile ReadProfileFile(const std::filesystem::path& file, std::uint64_t limit) {
    ProfileFile result;
    ReadResult read = ReadRegularFile(file, limit);
    // On a failed read the result keeps its default profile and carries one error; problems inside
    // the text are only warnings.
    auto fail = [&](DiagCode code, std::string detail) {
        result.diagnostics.push_back(Diagnostic{code, Severity::Error, PathToUtf8(file), 0, std::move(detail)});
        return result;
    };
    switch (read.status) {
    case ReadStatus::Read: break;
    case ReadStatus::Missing: return fail(DiagCode::NoSuchInput, {});
    case ReadStatus::NotRegularFile: return fail(DiagCode::NotRegularFile, {});
    case ReadStatus::TooLarge: return fail(DiagCode::InputTooLarge, std::to_string(limit));
    case ReadStatus::OutOfMemory: return fail(DiagCode::OutOfMemory, {});
    case ReadStatus::Failed: return fail(DiagCode::CannotRead, read.reason);
    }
    result.profile = ParseProfile(read.bytes, result.diagnostics);
    // The parser knows only the text and leaves the file name empty, so it is filled in here.
    for (Diagnostic& d : result.diagnostics) d.file = PathToUtf8(file);
    return result;
}

std::string FormatProfile(const Profile& profile) {
    std::string text = "# Servoloom robot profile: key = value, \"#\" starts a comment.\n";
    text += "# Servo speed limit, in servo units (degrees) per second.\n";
    text += "max_servo_speed = " + FormatPlain(profile.maxServoSpeed) + "\n";
    text += "# Allowed values of each channel: range.CHANNEL = LOW HIGH\n";
    for (int c = 0; c < kChannelCount; ++c) {
        text += "range." + ChannelName(c) + " = " + FormatPlain(profile.limits[c].low) + " " +
                FormatPlain(profile.limits[c].high) + "\n";
    }
    // Written only when the profile has a table, since a single mirror key makes the parser create
    // one.
    if (profile.mirror) {
        text += "# Left and right: mirror.CHANNEL = PARTNER keep|reflect ZERO\n";
        for (int c = 0; c < kChannelCount; ++c) {
            const MirrorRule& rule = (*profile.mirror)[c];
            text += "mirror." + ChannelName(c) + " = " + ChannelName(rule.partner) +
                    (rule.reflect ? " reflect " : " keep ") + FormatPlain(rule.zero) + "\n";
        }
    }
    return text;
}

// Empty when the variables that name the folder are missing or empty; the caller then has no
// default file.
std::optional<std::filesystem::path> DefaultProfilePath(const EnvironmentLookup& getenv) {
    // A given lookup answers in UTF-8; the process's own environment is read
    // by the system layer (wide on Windows).
    auto lookup = [&](const char* name) -> std::filesystem::path {
        if (!getenv) return sys::EnvironmentPath(name);
        const char* value = getenv(name);
        return value == nullptr ? std::filesystem::path() : PathFromUtf8(value);
    };
    std::filesystem::path folder;
#ifdef _WIN32
    folder = lookup("APPDATA");
    if (folder.empty()) return std::nullopt;
#else
    folder = lookup("XDG_CONFIG_HOME");
    // With only HOME set to /home/user, the result is /home/user/.config/servoloom/profile.txt.
    if (folder.empty()) {
        const std::filesystem::path home = lookup("HOME");
        if (home.empty()) return std::nullopt;
        folder = home / ".config";
    }
#endif
    return folder / "servoloom" / "profile.txt";
}

}  // namespace servoloom
