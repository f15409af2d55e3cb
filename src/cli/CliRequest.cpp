/*
 * Turns an argument list into a checked request or one error text. A single pass over the
 * arguments matches words against two fixed tables and collects option values in optionals,
 * because the kind they modify may come later. Once the pass ends, the defaults of the kind are
 * loaded and only the options that were given overwrite them. The rules that relate inputs, output
 * and kind come last, and the first failure ends the parse.
 */
#include "cli/CliRequest.h"

#include "core/PathText.h"
#include "core/Text.h"

#include <array>
#include <system_error>

namespace servoloom::cli {

namespace {

struct KindWord {
    ConvType kind;
    const char* name;
};
// KindName uses the enum value as an index here, so the rows must stay in the order of the enum's
// values.
constexpr std::array<KindWord, 7> kKinds{{
    {ConvType::RoboScriptToProgramSimulator, "rs2ps"},
    {ConvType::ProgramSimulatorToRoboScript, "ps2rs"},
    {ConvType::ProgramSimulatorToRoboBasic, "ps2bas"},
    {ConvType::RoboBasicClipToSimRobot, "clip2srm"},
    {ConvType::SimRobotToRoboBasicClip, "srm2clip"},
    {ConvType::SimRobotToRoboBasic, "srm2bas"},
    {ConvType::ValuesOnly, "values"},
}};

enum class Opt {
    Output, Speed, NoSpeed, MaxSpeed, Invert, NoInvert, Motors, Preset, MoveGroup, Delay, NoDelay, DelayRatio,
    Help, Version,
};

struct OptionWord {
    const char* word;
    Opt opt;
    bool takesValue;
};
// Two spellings may share one Opt, as -o and --output do. takesValue decides whether the parser
// consumes the following argument, so a wrong flag would shift the meaning of the rest of the
// line.
constexpr std::array<OptionWord, 15> kOptions{{
    {"-o", Opt::Output, true},
    {"--output", Opt::Output, true},
    {"--speed", Opt::Speed, false},
    {"--no-speed", Opt::NoSpeed, false},
    {"--max-speed", Opt::MaxSpeed, true},
    {"--invert", Opt::Invert, false},
    {"--no-invert", Opt::NoInvert, false},
    {"--motors", Opt::Motors, true},
    {"--preset", Opt::Preset, true},
    {"--move-group", Opt::MoveGroup, true},
    {"--delay", Opt::Delay, false},
    {"--no-delay", Opt::NoDelay, false},
    {"--delay-ratio", Opt::DelayRatio, true},
    {"--help", Opt::Help, false},
    {"--version", Opt::Version, false},
}};

const OptionWord* FindOption(const std::string& word) {
    for (const OptionWord& o : kOptions) {
        if (word == o.word) return &o;
    }
    return nullptr;
}

// The error_code overload makes a path that can't be examined count as no folder instead of
// throwing. "-" is never looked up on disk.
bool IsFolder(const std::string& input) {
    std::error_code ec;
    return input != "-" && std::filesystem::is_directory(input, ec);
}

}  // namespace

std::optional<ConvType> ParseKind(const std::string& word) {
    for (const KindWord& k : kKinds) {
        // A one-character word is compared by its distance from '0': "3" gives 3 and matches the
        // kind whose enum value is 3. Longer numbers such as "03" don't match.
        if (word == k.name || (word.size() == 1 && word[0] - '0' == static_cast<int>(k.kind))) return k.kind;
    }
    return std::nullopt;
}

const char* KindName(ConvType kind) { return kKinds[static_cast<std::size_t>(kind)].name; }

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CliRequest req;
    std::optional<ConvType> kind;
    // Options that depend on the kind are applied after it is known.
    std::optional<MotorSwitches> motors;
    std::optional<int> moveGroup;
    // Empty means not given, which keeps the kind's default apart from an explicit false. Both
    // flags of a pair write the same variable, so "--speed --no-speed" ends as false.
    std::optional<bool> speed, invert, delay;
    std::optional<double> maxSpeed, delayRatio;
    bool optionsEnded = false;

    // Returns a copy of result whose request is still unset, since request is filled only right
    // before the successful returns.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is one character long and therefore stays an operand, meaning standard input.
        // After "--" even "-x" is an operand.
        const bool looksLikeOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!looksLikeOption) {
            if (!optionsEnded && arg == "--") {
                optionsEnded = true;
                continue;
            }
            // The first operand names the kind, wherever options stand around it; the later ones
            // are inputs, in the order given.
            if (!kind) {
                kind = ParseKind(arg);
                if (!kind) return fail("unknown conversion kind '" + arg + "'");
                continue;
            }
            req.inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string word = arg;
        std::optional<std::string> value;
        // Only long options split at '=': "--max-speed=300" gives the word "--max-speed" and the
        // value "300", while "-o=x" is looked up whole and rejected as unknown.
        if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            word = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const OptionWord* option = FindOption(word);
        if (!option) return fail("unknown option '" + word + "'");
        if (!option->takesValue && value) return fail("option '" + word + "' takes no value");
        if (option->takesValue && !value) {
            if (i + 1 >= args.size()) return fail("option '" + word + "' needs a value");
            // The next argument is taken whatever it looks like, even with a leading dash, and the
            // increment keeps the loop from reading it again.
            value = args[++i];
        }
        switch (option->opt) {
        case Opt::Output:
            req.output = PathFromUtf8(*value);
            break;
        case Opt::Speed:
            speed = true;
            break;
        case Opt::NoSpeed:
            speed = false;
            break;
        case Opt::MaxSpeed:
            maxSpeed = ReadNumber(*value);
            break;
        case Opt::Invert:
            invert = true;
            break;
        case Opt::NoInvert:
            invert = false;
            break;
        case Opt::Motors: {
            // The length test comes first so that the loop below can index one character per motor
            // without leaving the text.
            if (value->size() != kMotorCount || value->find_first_not_of("01") != std::string::npos)
                return fail("--motors needs exactly 24 characters of 0 and 1");
            MotorSwitches bits{};
            for (int m = 0; m < kMotorCount; ++m) bits[m] = (*value)[m] == '1';
            motors = bits;
            break;
        }
        case Opt::Preset: {
            // Only these four spellings reach std::stoi, so it can't throw on the text.
            const bool known = *value == "0" || *value == "1" || *value == "10" || *value == "11";
            if (!known) return fail("--preset must be 0, 1, 10 or 11");
            motors = MotorPreset(std::stoi(*value));
            break;
        }
        case Opt::MoveGroup:
            if (*value == "g24") {
                moveGroup = 0;
            } else if (*value == "g6") {
                moveGroup = 1;
            } else {
                return fail("--move-group must be g24 or g6");
            }
            break;
        case Opt::Delay:
            delay = true;
            break;
        case Opt::NoDelay:
            delay = false;
            break;
        case Opt::DelayRatio:
            delayRatio = ReadNumber(*value);
            break;
        case Opt::Help:
            req.help = true;
            break;
        case Opt::Version:
            req.version = true;
            break;
        }
    }

    // Help and version need neither a kind nor inputs, so they return before those checks. A bad
    // option or kind word still fails, because the loop has already returned by then.
    if (req.help || req.version) {
        result.request = std::move(req);
        return result;
    }
    if (!kind) return fail("missing conversion kind");
    req.kind = *kind;
    // The defaults must be loaded before the overrides, as this assignment replaces the whole
    // options object.
    req.options = DefaultOptionsFor(*kind);
    if (motors) req.options.mDir = *motors;
    if (moveGroup) req.options.mMoveGroup = *moveGroup;
    if (speed) req.options.mConvSpeed = *speed;
    if (invert) req.options.mConvDir = *invert;
    if (delay) req.options.mConvDelay = *delay;
    if (maxSpeed) req.options.mMotorSpeed = *maxSpeed;
    if (delayRatio) req.options.mDelayRatio = *delayRatio;

    if (req.inputs.empty()) return fail("no input given");
    std::size_t stdinCount = 0;
    for (const std::string& input : req.inputs) stdinCount += input == "-" ? 1 : 0;
    if (stdinCount > 1) return fail("'-' given more than once");
    if (req.output && req.inputs.size() > 1) return fail("-o takes exactly one input");
    // The checks above leave exactly one input here, so front() exists and is the only one to
    // test.
    if (req.output && IsFolder(req.inputs.front())) return fail("-o cannot be used with a folder");
    if (stdinCount > 0) {
        if (req.kind == ConvType::SimRobotToRoboBasicClip || req.kind == ConvType::SimRobotToRoboBasic)
            return fail("'-' cannot be used for srm2clip or srm2bas: they read a .srm file");
        if (req.kind != ConvType::RoboBasicClipToSimRobot && !req.output)
            return fail("'-' needs -o FILE");
    }
    result.request = std::move(req);
    return result;
}

}  // namespace servoloom::cli
