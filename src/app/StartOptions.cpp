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
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files or folders to convert."),
                                 QStringLiteral("[file...]"));
    options.helpText = parser.helpText();

    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.showHelp = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    options.showVersion = parser.isSet(version);
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        if (!codes.contains(code)) {
            options.error = QStringLiteral("unknown language '%1' (use %2)").arg(code, codes.join(QStringLiteral(" or ")));
            return options;
        }
        options.language = code;
    }
    for (const QString& file : parser.positionalArguments()) options.files.push_back(PathFromQString(file));
    return options;
}

}  // namespace servoloom
