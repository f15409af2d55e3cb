#pragma once

// A conversion: bytes and options in; bytes, handed to a sink as they are
// made, and diagnostics out. No file system, no dialog, no global state, so
// that the job can run many at once and tests can run them in memory.

#include "core/ConvOptions.h"
#include "core/Diagnostic.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace servoloom {

struct ConversionInput {
    // The input as it came: a file's bytes (Shift_JIS scripts, .srm lines,
    // clips in any Japanese encoding), or UTF-8 text when `isText` is set
    // (dropped text, the clipboard, standard input once decoded).
    std::string_view bytes;
    bool isText = false;
    // The input file's name without its folder, as text (a name stored in
    // Shift_JIS decoded); empty for text without a file. Kinds that quote
    // it (program headers, labels) read it here.
    std::string sourceName;
    // Names the output for a suffix ("_QW7.rsf", ".bas", ...), the way the
    // job will name the file it writes, and returns the name as text. A
    // conversion whose output quotes its own name (the roboScript name
    // comment, the roboBASIC label) calls it; every conversion calls it
    // once with the suffix its output takes. Unset means "no name": the
    // conversion then uses the source name's stem with the suffix.
    std::function<std::string(std::string_view suffix)> nameTarget;
};

// Where a conversion puts its output as it goes: Shift_JIS bytes, in
// order. The job streams them into the output's temporary file, so a
// conversion never holds its whole output.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void Write(std::string_view bytes) = 0;
    // How much text a writer gathers before it encodes and writes it on.
    virtual std::size_t BlockSize() const { return std::size_t{1} << 16; }
};

// Collects the output in memory (the clipboard, standard output, tests).
class StringSink final : public OutputSink {
public:
    void Write(std::string_view more) override { bytes.append(more); }
    std::string bytes;
};

// UTF-8 text in, Shift_JIS out: appended text is encoded and passed to the
// sink a block at a time, so the text and its encoding are never held
// whole. Append whole characters only (whole lines, in practice), and
// Flush at the end.
class SjisTextWriter {
public:
    explicit SjisTextWriter(OutputSink& sink) : mSink(sink) {}
    SjisTextWriter(const SjisTextWriter&) = delete;
    SjisTextWriter& operator=(const SjisTextWriter&) = delete;

    void Append(std::string_view utf8) {
        mText.append(utf8);
        if (mText.size() >= mSink.BlockSize()) Flush();
    }
    // The text appended since the last flush, for a conversion that must
    // still change it before it goes (it flushes only when it may).
    std::string& Pending() { return mText; }
    void Flush();
    // Whether anything at all was appended.
    bool Wrote() const { return mWrote || !mText.empty(); }

private:
    OutputSink& mSink;
    std::string mText;
    std::string mEncoded;
    bool mWrote = false;
};

struct ConversionResult {
    std::vector<Diagnostic> diagnostics;
    bool ok() const { return !HasError(diagnostics); }
};

using ConvertFunction = ConversionResult (*)(const ConversionInput& input, const ConvOptions& options,
                                             OutputSink& sink);

// A conversion run with its output collected in memory (the motion view's
// ghost, tests).
struct CollectedConversion {
    std::string output;
    std::vector<Diagnostic> diagnostics;
    bool ok() const { return !HasError(diagnostics); }
};

inline CollectedConversion ConvertToString(ConvertFunction convert, const ConversionInput& input,
                                           const ConvOptions& options) {
    StringSink sink;
    ConversionResult result = convert(input, options, sink);
    return {std::move(sink.bytes), std::move(result.diagnostics)};
}

}  // namespace servoloom
