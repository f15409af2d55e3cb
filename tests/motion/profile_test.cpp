/*
 * Exercises the text form of a robot profile: the speed limit, channel ranges and mirror table
 * read from "key = value" lines, written back out, and loaded from a file. Parsing returns a
 * profile and appends its complaints to a caller's diagnostics vector, so the tests check both the
 * values kept and the exact warnings. Further tests hold the shipped example motions against a
 * default and a slow profile, refuse inputs that are not regular files of bounded size, and derive
 * the default path from environment variables. Channels appear in the input by name or number and
 * in the assertions by index: LAnkle2 is 0, LKnee 3, RAnkle2 18.
 */
#include "motion/Profile.h"

#include "core/ConvOptions.h"
#include "core/FileIo.h"
#include "motion/MotionReport.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <map>
#include <optional>
#include <string>

namespace servoloom {
namespace {

TEST(Profile, ReadsSpeedRangesAndMirrorRulesByNameOrNumber) {
    std::vector<Diagnostic> diagnostics;
    // The input mixes the spellings a hand-edited file may hold: both line endings, a comment on
    // its own line and one after a value, a key in capitals, and "=" with and without spaces
    // around it.
    const Profile profile = ParseProfile(
        "# my robot\n"
        "max_servo_speed = 120.5\r\n"
        "range.LKnee = 40 160   # knee stops\n"
        "RANGE.17=10 20\n"
        "\n"
        "mirror.LAnkle2 = RAnkle2 reflect 90\n",
        diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(profile.maxServoSpeed, 120.5);
    EXPECT_EQ(profile.limits[3].low, 40);
    EXPECT_EQ(profile.limits[3].high, 160);
    EXPECT_EQ(profile.limits[17].low, 10);
    EXPECT_EQ(profile.limits[17].high, 20);
    EXPECT_EQ(profile.limits[0].low, 0);  // untouched: the full range
    EXPECT_EQ(profile.limits[0].high, 255);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(profile.mirror.has_value());
    EXPECT_EQ((*profile.mirror)[0].partner, 18);
    EXPECT_TRUE((*profile.mirror)[0].reflect);
    EXPECT_EQ((*profile.mirror)[0].zero, 90);
    // The other channels start from the pairs, values kept.
    EXPECT_EQ((*profile.mirror)[7].partner, 13);
    // One mirror line fills the whole table: channel 7 has no line of its own, yet gets its
    // partner 13 and no reflection.
    EXPECT_FALSE((*profile.mirror)[7].reflect);
}

TEST(Profile, WithoutMirrorLinesTheTableStaysUnset) {
    std::vector<Diagnostic> diagnostics;
    EXPECT_FALSE(ParseProfile("max_servo_speed = 30\n", diagnostics).mirror.has_value());
    // Empty text is a valid profile. Both parses append to the same vector, so the final check
    // covers the two of them.
    const Profile defaults = ParseProfile("", diagnostics);
    EXPECT_EQ(defaults.maxServoSpeed, Profile{}.maxServoSpeed);
    EXPECT_TRUE(diagnostics.empty());
}

// Without a profile `check` holds a motion to a typical hobby servo's speed,
// which every shipped example keeps; the conversions' maximum servo speed,
// 20 degrees a second, would fail them all. A profile still tightens it.
TEST(Profile, TheDefaultSpeedPassesTheExamplesAndAProfileTightensIt) {
    std::vector<Diagnostic> diagnostics;
    const Profile slow = ParseProfile("max_servo_speed = 20\n", diagnostics);
    for (const char* name : {"walk.rsf", "bow.rsf", "step.srm", "wave_clip.txt"}) {
        const std::optional<std::string> bytes = ReadFileBytes(std::filesystem::path(SERVOLOOM_EXAMPLES) / name);
        ASSERT_TRUE(bytes.has_value()) << name;
        const Motion motion = ReadMotion(*bytes, name);
        // A motion without frames has no step to measure, so the checks below would say nothing
        // about its speed.
        ASSERT_FALSE(motion.frames.empty()) << name;
        EXPECT_TRUE(CheckMotion(motion, Profile{}).Passed()) << name;
        EXPECT_FALSE(CheckMotion(motion, slow).Passed()) << name;
    }
    EXPECT_GT(Profile{}.maxServoSpeed, ConvOptions{}.mMotorSpeed);
}

TEST(Profile, BadLinesAreDiagnosedWithTheirLinesAndChangeNothing) {
    std::vector<Diagnostic> diagnostics;
    const Profile profile = ParseProfile(
        "max_servo_speed = fast\n"      // 1
        "range.LKnee = 160 40\n"        // 2 low above high
        "range.Nose = 1 2\n"            // 3 no such channel
        "colour = red\n"                // 4 unknown key
        "just words\n"                  // 5 no "="
        "mirror.LKnee = RKnee turn\n"   // 6
        "range.0 = 1,5 9\n"             // 7 decimal comma
        "max_servo_speed = -3\n",       // 8
        diagnostics);
    // The detail is the key as written, or the whole line where there is no "=". The file name
    // stays empty because ParseProfile is given text only. Whole vectors are compared, so an
    // additional warning or another order fails too.
    const std::vector<Diagnostic> expected{
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 1, "max_servo_speed"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 2, "range.LKnee"},
        {DiagCode::ProfileKeyUnknown, Severity::Warning, "", 3, "range.Nose"},
        {DiagCode::ProfileKeyUnknown, Severity::Warning, "", 4, "colour"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 5, "just words"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 6, "mirror.LKnee"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 7, "range.0"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 8, "max_servo_speed"},
    };
    EXPECT_EQ(diagnostics, expected);
    const Profile defaults;
    EXPECT_EQ(profile.maxServoSpeed, defaults.maxServoSpeed);
    // A refused range leaves both bounds alone: "160 40" is neither swapped nor half stored, so
    // channel 3 keeps its low of 0.
    EXPECT_EQ(profile.limits[3].low, 0);
    EXPECT_EQ(profile.limits[0].high, 255);
    EXPECT_FALSE((*profile.mirror)[3].reflect);
}

TEST(Profile, ARepeatedKeyWarnsNamingTheEarlierLineAndTheLaterWins) {
    std::vector<Diagnostic> diagnostics;
    const Profile profile = ParseProfile(
        "max_servo_speed = 30\n"        // 1
        "range.LKnee = 40 160\n"        // 2
        "range.3 = 50 150\n"            // 3 the same channel by number
        "RANGE.lknee = 60 140\n"        // 4 and in another case
        "max_servo_speed = 300\n"       // 5
        "mirror.0 = 18 keep\n"          // 6
        "mirror.LAnkle2 = RAnkle2 reflect\n"  // 7
        "range.4 = 90 10\n"             // 8 malformed: no value, so no repeat
        "range.4 = 1 2\n",              // 9
        diagnostics);
    const std::vector<Diagnostic> expected{
        {DiagCode::ProfileKeyRepeated, Severity::Warning, "", 3, "range.LKnee/2"},
        {DiagCode::ProfileKeyRepeated, Severity::Warning, "", 4, "range.LKnee/3"},
        {DiagCode::ProfileKeyRepeated, Severity::Warning, "", 5, "max_servo_speed/1"},
        {DiagCode::ProfileKeyRepeated, Severity::Warning, "", 7, "mirror.LAnkle2/6"},
        {DiagCode::ProfileLineMalformed, Severity::Warning, "", 8, "range.4"},
    };
    EXPECT_EQ(diagnostics, expected);
    EXPECT_EQ(profile.maxServoSpeed, 300);
    EXPECT_EQ(profile.limits[3].low, 60);
    EXPECT_EQ(profile.limits[3].high, 140);
    EXPECT_EQ(profile.limits[4].low, 1);
    EXPECT_TRUE((*profile.mirror)[0].reflect);
}

TEST(Profile, AHugeLineIsQuotedAsAShortExcerpt) {
    const std::string huge(1 << 20, 'x');
    const std::string japanese = "range.あいうえおかきくけこさしすせそたちつてとなにぬねの = 1 2";
    std::vector<Diagnostic> diagnostics;
    ParseProfile(huge + "\n" + huge + " = 1\n" + japanese + "\n", diagnostics);
    ASSERT_EQ(diagnostics.size(), 3u);
    EXPECT_EQ(diagnostics[0].detail, std::string(kProfileDetailLimit, 'x') + "...");
    EXPECT_EQ(diagnostics[1].detail, std::string(kProfileDetailLimit, 'x') + "...");
    // Cut where a character begins: the excerpt stays UTF-8.
    const std::string& cut = diagnostics[2].detail;
    // The 3 is the length of the "..." that follows the excerpt.
    EXPECT_LE(cut.size(), kProfileDetailLimit + 3);
    EXPECT_EQ(japanese.compare(0, cut.size() - 3, cut, 0, cut.size() - 3), 0);
    // A UTF-8 continuation byte is 10xxxxxx and gives 0x80 under this mask; the first byte of a
    // multi-byte character gives 0xC0. These kana take three bytes each, starting with 0xE3, so a
    // cut inside one would leave 0x80 here.
    EXPECT_EQ(static_cast<unsigned char>(japanese[cut.size() - 3]) & 0xC0, 0xC0) << cut;  // the next character's first byte
}

#ifndef _WIN32  // FIFOs and device links are POSIX
TEST(Profile, AFileIsReadOnlyWhenItIsARegularFileWithinTheLimit) {
    TempFolder folder;
    const std::filesystem::path good = folder.Write("good.txt", "max_servo_speed = 300\ncolour = red\n");
    // One byte over the limit, and nothing but a comment, so its size is the only reason to refuse
    // it.
    const std::filesystem::path large = folder.Write("large.txt", std::string(kMaxProfileSize + 1, '#'));
    const std::filesystem::path fifo = folder.Path() / "fifo.txt";
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here: a
    // reader that opened it that way would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path zero = folder.Path() / "zero.txt";
    // The link leads to a device that never reaches an end of file, so the kind of the link's
    // target has to decide, not a size found by reading.
    std::filesystem::create_symlink("/dev/zero", zero);
    std::filesystem::create_directory(folder.Path() / "folder.txt");

    // A warning doesn't withhold the profile: the unknown key is reported, the speed is still
    // read, and the diagnostic now carries the path.
    const ProfileFile read = ReadProfileFile(good);
    ASSERT_TRUE(read.profile.has_value());
    EXPECT_EQ(read.profile->maxServoSpeed, 300);
    ASSERT_EQ(read.diagnostics.size(), 1u);
    EXPECT_EQ(read.diagnostics[0].code, DiagCode::ProfileKeyUnknown);
    EXPECT_EQ(read.diagnostics[0].file, good.string());

    const std::pair<std::filesystem::path, DiagCode> refused[] = {
        {large, DiagCode::InputTooLarge},
        {fifo, DiagCode::NotRegularFile},
        {zero, DiagCode::NotRegularFile},
        {folder.Path() / "folder.txt", DiagCode::NotRegularFile},
        {folder.Path() / "none.txt", DiagCode::NoSuchInput},
    };
    for (const auto& [path, code] : refused) {
        const ProfileFile failed = ReadProfileFile(path);
        EXPECT_FALSE(failed.profile.has_value()) << path;
        ASSERT_EQ(failed.diagnostics.size(), 1u) << path;
        EXPECT_EQ(failed.diagnostics[0].code, code) << path;
        EXPECT_EQ(failed.diagnostics[0].severity, Severity::Error) << path;
    }
}
#endif

TEST(Profile, FormattedTextReadsBackToTheSameProfile) {
    Profile profile;
    // The numbers have exact binary forms (37.25, -10.5), so plain equality holds after the trip
    // through text. The negative, fractional bound shows that the format isn't limited to whole
    // channel values.
    profile.maxServoSpeed = 37.25;
    profile.limits[5] = {-10.5, 200};
    // Starting from the pairs gives the other channels valid partners; channel 1 then keeps its
    // partner 19 and gains a reflection about 55.
    profile.mirror = MirrorPairs();
    (*profile.mirror)[1] = {19, true, 55};
    std::vector<Diagnostic> diagnostics;
    const Profile back = ParseProfile(FormatProfile(profile), diagnostics);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(back.maxServoSpeed, profile.maxServoSpeed);
    for (int c = 0; c < kChannelCount; ++c) {
        EXPECT_EQ(back.limits[c].low, profile.limits[c].low) << c;
        EXPECT_EQ(back.limits[c].high, profile.limits[c].high) << c;
        EXPECT_EQ((*back.mirror)[c].partner, (*profile.mirror)[c].partner) << c;
        EXPECT_EQ((*back.mirror)[c].reflect, (*profile.mirror)[c].reflect) << c;
        EXPECT_EQ((*back.mirror)[c].zero, (*profile.mirror)[c].zero) << c;
    }
    // An unset table has to stay unset: a single mirror line in the output would create one on
    // reading.
    EXPECT_FALSE(ParseProfile(FormatProfile(Profile{}), diagnostics).mirror.has_value());
}

TEST(Profile, MirrorPairsSwapGroupsPositionByPosition) {
    const MirrorTable pairs = MirrorPairs();
    for (int c = 0; c < kChannelCount; ++c) {
        // Pairing is its own inverse: 0 goes to 18 and 18 back to 0, with the position within the
        // group of six unchanged.
        EXPECT_EQ(pairs[pairs[c].partner].partner, c);
        EXPECT_EQ(pairs[c].partner % 6, c % 6);
    }
    // The loop would also accept every channel paired with itself; these two fixed pairs rule that
    // out.
    EXPECT_EQ(pairs[0].partner, 18);
    EXPECT_EQ(pairs[6].partner, 12);
}

TEST(Profile, DefaultLocationFollowsTheConfigurationFolder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::filesystem::path> expected;
    };
#ifdef _WIN32
    const Case cases[] = {
        {{{"APPDATA", "C:\\Users\\u\\AppData\\Roaming"}},
         std::filesystem::path("C:\\Users\\u\\AppData\\Roaming") / "servoloom" / "profile.txt"},
        {{}, std::nullopt},
    };
#else
    // XDG_CONFIG_HOME wins over HOME, but an empty value counts as unset and falls back to .config
    // under HOME. With neither variable there is no path.
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, std::filesystem::path("/x/conf/servoloom/profile.txt")},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, std::filesystem::path("/home/u/.config/servoloom/profile.txt")},
        {{{"HOME", "/home/u"}}, std::filesystem::path("/home/u/.config/servoloom/profile.txt")},
        {{}, std::nullopt},
    };
#endif
    for (const Case& c : cases) {
        // Stands in for getenv, so the process environment is left alone: null for a missing
        // variable, "" for one set but empty. The pointer refers to the string in the case's map,
        // which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DefaultProfilePath(lookup), c.expected);
    }
}

}  // namespace
}  // namespace servoloom
