// What the export writers write reads back: any motion read from any bytes,
// edited as the second byte asks, is written as each of the five formats,
// and each file reads back as a motion of that format without an error.

#include "FuzzSupport.h"

#include "formats/Motion.h"
#include "motion/Edits.h"
#include "motion/Export.h"

#include <array>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace servoloom;
    if (size < 2) return 0;
    // The first byte picks the name the format is told by, the second the
    // edits (mirror, reverse, and one of three time scales); the rest is the file.
    constexpr std::array<std::string_view, 5> kNames{"m.rsf", "m.srm", "m.txt", "m.bas", ""};
    constexpr std::array<double, 4> kRatios{1.0, 0.5, 2.0, 0.1};
    const std::string_view name = kNames[data[0] % kNames.size()];
    MotionEdits edits;
    edits.mirror = (data[1] & 1) != 0;
    edits.reverse = (data[1] & 2) != 0;
    edits.timeScale = kRatios[(data[1] >> 2) & 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    const Motion motion = ApplyEdits(ReadMotion(bytes, name), edits, Profile{});
    for (const ExportFormat& format : ExportFormats()) {
        const std::string outputName = "out" + std::string(format.ending);
        const std::string written = ExportMotion(motion, format.format, outputName);
        if (motion.frames.empty() && written.empty()) continue;  // nothing to write, nothing to read
        const Motion back = ReadMotion(written, outputName);
        fuzz::Require(!HasError(back.diagnostics), "an exported motion reads back without an error");
        fuzz::Require(back.format == format.format, "an exported motion reads back as its format");
        fuzz::Require(!back.frames.empty(), "an exported motion has frames");
    }
    return 0;
}
