#pragma once

// What is on disk after a run, and what the job should have written there:
// the bytes the kind's conversion gives in memory for the same input.

#include "core/FileIo.h"
#include "kinds/Kinds.h"
#include "core/PathText.h"

#include <filesystem>
#include <map>
#include <string>

namespace servoloom {

// Every entry under `folder` with its bytes; a link as "->" and its target,
// anything else that is no regular file as "<other>".
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = PathToUtf8(std::filesystem::relative(entry.path(), folder));
        if (entry.is_symlink()) {
            files[name] = "->" + PathToUtf8(std::filesystem::read_symlink(entry.path()));
        } else if (entry.is_regular_file()) {
            files[name] = ReadFileBytes(entry.path()).value_or("?");
        } else {
            files[name] = "<other>";
        }
    }
    return files;
}

inline bool HasTemporaryFiles(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (PathToUtf8(entry.path().filename()).rfind(std::string(kTemporaryPrefix), 0) == 0) return true;
    }
    return false;
}

// The conversion of `bytes` read from `input` whose output is named `name`.
inline std::string ConvertedBytes(ConvType kind, const std::string& bytes, const std::filesystem::path& input,
                                  const std::string& name, const ConvOptions& options) {
    ConversionInput in;
    in.bytes = bytes;
    in.sourceName = FileNameText(input);
    in.nameTarget = [&](std::string_view) { return name; };
    return ConvertToString(RowOf(kind).convert, in, options).output;
}

inline std::string ConvertedBytes(ConvType kind, const std::string& bytes, const std::filesystem::path& input,
                                  const std::string& name) {
    return ConvertedBytes(kind, bytes, input, name, DefaultOptionsFor(kind));
}

}  // namespace servoloom
