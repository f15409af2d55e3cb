#pragma once

// A motion file as the motion view holds it: its bytes, kept so that the
// conversion chosen in the main window can be run on them in memory for
// the ghost, and the motion read from them. No toolkit, no dialog.

#include "core/ConvOptions.h"
#include "formats/Motion.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace servoloom {

struct MotionFile {
    std::filesystem::path path;  // empty for a motion not read from a file
    std::string bytes;
    Motion motion;
};

// The file read and its motion; nothing when it cannot be read, with the
// reason in `diagnostics` (CannotRead, NotRegularFile, InputTooLarge, and
// NotAMotion for bytes without one statement of any format).
std::optional<MotionFile> LoadMotionFile(const std::filesystem::path& path, std::vector<Diagnostic>& diagnostics);

// The conversion of the main window, as the ghost runs it.
struct GhostRequest {
    ConvType kind = ConvType::RoboScriptToProgramSimulator;
    ConvOptions options;
};

struct GhostResult {
    std::optional<Motion> motion;  // nothing when the kind does not take the file or makes no motion
    std::vector<Diagnostic> diagnostics;
};

// Converts the file's bytes as the kind would, without writing anything,
// and reads the result back as a motion.
GhostResult ConvertForGhost(const MotionFile& file, const GhostRequest& request);

}  // namespace servoloom
