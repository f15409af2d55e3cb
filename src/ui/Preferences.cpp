/*
 * Reads and writes two text settings through a new QSettings object for each call; a missing key
 * reads as an empty string.
 */
#include "ui/Preferences.h"

#include <QSettings>

namespace servoloom {

namespace {
// These two names determine where the values are kept, so changing either leaves stored ones
// behind.
QSettings Store() { return QSettings(QStringLiteral("Servoloom"), QStringLiteral("servoloom")); }
}  // namespace

QString Preferences::Language() { return Store().value(QStringLiteral("language")).toString(); }

void Preferences::SetLanguage(const QString& code) { Store().setValue(QStringLiteral("language"), code); }

QString Preferences::LastFolder() { return Store().value(QStringLiteral("lastFolder")).toString(); }

void Preferences::SetLastFolder(const QString& folder) { Store().setValue(QStringLiteral("lastFolder"), folder); }

}  // namespace servoloom
