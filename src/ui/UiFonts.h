#pragma once

// Japanese text in the system font: the application font keeps its own
// family for Latin text and falls back to the first Japanese font the
// system has, so kanji get their Japanese forms and never empty boxes.

namespace servoloom {

void InstallJapaneseFontFallback();

}  // namespace servoloom
