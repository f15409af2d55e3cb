/*
 * Turns the command line into a StartOptions without printing or exiting, so the caller decides
 * what to do about help, version and errors. The codes from Languages() serve both the help text
 * and the check of --lang. A usage error returns early with its text in the error field, so that
 * field must be looked at before the others are relied on.
 */
#include "app/StartOptions.h"

#include "ui/Language.h"
#include "ui/QtPaths.h"

#include <QCommandLineParser>

namespace servoloom {

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    QStringList codes;
    for (const LanguageInfo& language : Languages()) codes << language.code;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Converts hobby humanoid robot motion scripts."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the window: %1.").arg(codes.join(QStringLiteral(", "))),
                                  QStringLiteral("code"));
    parser.addOption(lang);
    const QCommandLineOption view(QStringLiteral("view"), QStringLiteral("Open a motion view, also without files."));
    parser.addOption(view);
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Motion files to show in motion views (a folder is converted)."),
                                 QStringLiteral("[file...]"));
    // Taken before the parse, so the text is there even when the arguments are wrong.
    options.helpText = parser.helpText();

    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // addHelpOption also registers --help-all, which the option it returns does not cover.
    options.showHelp = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    options.showVersion = parser.isSet(version);
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        // The match is exact: "EN" is refused where the code is "en".
        if (!codes.contains(code)) {
            options.error = QStringLiteral("unknown language '%1' (use %2)").arg(code, codes.join(QStringLiteral(" or ")));
            return options;
        }
        options.language = code;
    }
    options.view = parser.isSet(view);
    for (const QString& file : parser.positionalArguments()) options.files.push_back(PathFromQString(file));
    return options;
}

}  // namespace servoloom
