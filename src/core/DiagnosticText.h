#pragma once

// The one table of diagnostic codes: each code's severity and its English
// wording. The command line prints the wording; the window passes the same
// English through its translations (context kDiagnosticContext), so a
// code is worded once and translated, never worded again.
//
// Wordings hold placeholders that FillDiagnosticText replaces:
//   {detail}      the diagnostic's detail as it is
//   {detail-name} the file name in a detail that is a path
//   {found}, {expected}  the halves of a "found/expected" detail
//   {file}, {line}       the diagnostic's file and line
//   {target}      the output path of the input (the front end knows it)
//   {kind}        the conversion's name (the front end knows it)
//   {message}     the message itself, in the framing lines below
// A translation may leave out any placeholder its sentence does not need.

#include "core/Diagnostic.h"

#include <span>
#include <string>
#include <string_view>

namespace servoloom {

inline constexpr const char* kDiagnosticContext = "servoloom::Diagnostic";

struct DiagnosticWording {
    DiagCode code;
    Severity severity;
    const char* text;  // English, with placeholders
    // When the diagnostic has no detail (a conversion that knows only the
    // code); nullptr when `text` reads well without one.
    const char* bare;
};

// Every code, each once.
std::span<const DiagnosticWording> DiagnosticWordings();
const DiagnosticWording& WordingOf(DiagCode code);

// The wording that fits `diagnostic`: its bare text when it has no detail
// and the code has one, otherwise its text.
const char* WordingFor(const Diagnostic& diagnostic);

// How a message with a line number is framed: "line {line}: {message}".
const char* LineFraming();
// How a warning is marked on the command line: "warning: {message}".
const char* WarningFraming();
// How a folder entry the run passes over is marked: "skipped: {message}".
const char* SkippedFraming();

// What a front end knows about the input that the diagnostic does not hold.
struct DiagnosticPlaces {
    std::string target = "the output";
    std::string kind;
    std::string message;
    bool skipped = false;  // the input was passed over, not failed
};

// `wording` (the English above or its translation) with its placeholders
// filled from `diagnostic` and `places`.
std::string FillDiagnosticText(std::string_view wording, const Diagnostic& diagnostic,
                               const DiagnosticPlaces& places = {});

// The command line's English for `diagnostic`: its wording, marked as a
// warning when it is one and framed with its line when it has one.
std::string DiagnosticEnglish(const Diagnostic& diagnostic, const DiagnosticPlaces& places = {});

}  // namespace servoloom
