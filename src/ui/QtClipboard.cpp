/*
 * Converts between the clipboard's QString and UTF-8, and needs a running QGuiApplication; an
 * empty text counts as none.
 */
#include "ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace servoloom {

bool QtClipboard::HasText() const { return !QGuiApplication::clipboard()->text().isEmpty(); }

std::string QtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtClipboard::SetText(const std::string& utf8) { QGuiApplication::clipboard()->setText(QString::fromStdString(utf8)); }

}  // namespace servoloom
