#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace servoloom {

const std::vector<LanguageInfo>& Languages() {
    static const std::vector<LanguageInfo> kLanguages{
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("en"), QStringLiteral("English")},
    };
    return kLanguages;
}

QString KnownLanguageOr(const QString& code, const QString& fallback) {
    for (const LanguageInfo& language : Languages()) {
        if (language.code == code) return code;
    }
    return fallback;
}

LanguageSwitcher::LanguageSwitcher() = default;

LanguageSwitcher::~LanguageSwitcher() { RemoveAll(); }

void LanguageSwitcher::RemoveAll() {
    if (mProgram) QCoreApplication::removeTranslator(mProgram.get());
    if (mToolkit) QCoreApplication::removeTranslator(mToolkit.get());
    mProgram.reset();
    mToolkit.reset();
}

bool LanguageSwitcher::Apply(const QString& requested) {
    const QString code = KnownLanguageOr(requested, QLatin1String(kDefaultLanguage));
    if (code == mCurrent) return true;
    RemoveAll();
    mCurrent = code;
    QLocale::setDefault(QLocale(code));
    bool complete = true;

    // The window's texts are written in Japanese, the core's messages in
    // English; every language takes its built-in translations, Japanese
    // too (for the core's messages).
    {
        auto program = std::make_unique<QTranslator>();
        if (program->load(QStringLiteral(":/translations/servoloom_") + code)) {
            mProgram = std::move(program);
            QCoreApplication::installTranslator(mProgram.get());
        } else {
            complete = false;
        }
    }
    // The toolkit's texts are written in English.
    if (code != QLatin1String("en")) {
        auto toolkit = std::make_unique<QTranslator>();
        if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            mToolkit = std::move(toolkit);
            QCoreApplication::installTranslator(mToolkit.get());
        } else {
            complete = false;
        }
    }
    // Installing a translator tells every widget; going back to the source
    // language installs none, so they are told here.
    if (!mProgram && !mToolkit && QCoreApplication::instance() != nullptr) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
    return complete;
}

}  // namespace servoloom
