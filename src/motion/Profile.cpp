#include "motion/Profile.h"

#include "core/PathText.h"
#include "core/SystemFiles.h"
#include "core/Text.h"
#include "formats/MotionStatements.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace servoloom {

namespace {

using motion_detail::TrimBlanks;

// A whole field as a finite number, as an option's value is read.
std::optional<double> Number(std::string_view text) { return ReadStrictNumber(TrimBlanks(text)); }

// Fields separated by blanks or tabs.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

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
    int line = 0;
    auto complain = [&](DiagCode code, std::string_view detail) {
        diagnostics.push_back(Diagnostic{code, Severity::Warning, {}, line, std::string(detail)});
    };
    ForEachLine(text, [&](std::string_view raw) {
        ++line;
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
            if (ok) profile.maxServoSpeed = *speed;
        } else if (key.size() > 6 && EqualsNoCase(key.substr(0, 6), "range.")) {
            const int channel = ChannelOfName(key.substr(6));
            if (channel < 0) {
                complain(DiagCode::ProfileKeyUnknown, key);
                return;
            }
            ok = ReadRange(value, profile.limits[channel]);
        } else if (key.size() > 7 && EqualsNoCase(key.substr(0, 7), "mirror.")) {
            const int channel = ChannelOfName(key.substr(7));
            if (channel < 0) {
                complain(DiagCode::ProfileKeyUnknown, key);
                return;
            }
            if (!profile.mirror) profile.mirror = MirrorPairs();
            ok = ReadMirror(value, (*profile.mirror)[channel]);
        } else {
            complain(DiagCode::ProfileKeyUnknown, key);
            return;
        }
        if (!ok) complain(DiagCode::ProfileLineMalformed, key);
    });
    return profile;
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
    if (folder.empty()) {
        const std::filesystem::path home = lookup("HOME");
        if (home.empty()) return std::nullopt;
        folder = home / ".config";
    }
#endif
    return folder / "servoloom" / "profile.txt";
}

}  // namespace servoloom
