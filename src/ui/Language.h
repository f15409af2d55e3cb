#pragma once

// The window's languages: Japanese, the language its texts are written in,
// and English from the translations built into the program. Switching
// installs the program's and Qt's own translations, so that the toolkit's
// dialogs and buttons speak the same language; every window then gets a
// LanguageChange event and rewords itself.

#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace servoloom {

struct LanguageInfo {
    QString code;        // "ja", "en"
    QString nativeName;  // the language's name in its own words
};

// The languages the window offers, Japanese first.
const std::vector<LanguageInfo>& Languages();
// "ja" for anything that is not a known code.
QString KnownLanguageOr(const QString& code, const QString& fallback);
inline constexpr const char* kDefaultLanguage = "ja";

class LanguageSwitcher {
public:
    LanguageSwitcher();
    ~LanguageSwitcher();
    LanguageSwitcher(const LanguageSwitcher&) = delete;
    LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;

    // Installs `code`'s translations (an unknown code means Japanese).
    // Returns false when a translation the language needs is missing; the
    // window then speaks in its source language where it must.
    bool Apply(const QString& code);
    QString Current() const { return mCurrent; }

private:
    void RemoveAll();

    std::unique_ptr<QTranslator> mProgram;
    std::unique_ptr<QTranslator> mToolkit;
    QString mCurrent;
};

}  // namespace servoloom
