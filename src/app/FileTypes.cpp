#include "app/FileTypes.h"

#include "core/Text.h"

#include <QCoreApplication>

namespace servoloom {

namespace {

FileTypeEntry Entry(FileType type, std::string_view macType, std::string_view macCreator) {
    const FileTypeInfo& info = InfoOf(type);
    return FileTypeEntry{type, info.name, info.extension, macType, macCreator};
}

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

const std::array<FileTypeEntry, 4>& FileTypes::All() {
    static const std::array<FileTypeEntry, 4> kAll{
        Entry(FileType::Text, "TEXT", "R*ch"),
        Entry(FileType::RoboScript, "", ""),
        Entry(FileType::RoboBasic, "", ""),
        Entry(FileType::SimRobot, "", ""),
    };
    return kAll;
}

const FileTypeEntry& FileTypes::Of(FileType type) { return All()[static_cast<std::size_t>(type)]; }

const FileTypeEntry* FileTypes::Find(std::string_view name) {
    for (const FileTypeEntry& entry : All()) {
        if (EqualsNoCase(entry.name, name)) return &entry;
    }
    return nullptr;
}

QString FileTypes::Caption(FileType type) {
    switch (type) {
    case FileType::Text:
        return QCoreApplication::translate("servoloom::FileTypes", "テキストファイル");
    case FileType::RoboScript:
        return QCoreApplication::translate("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル");
    case FileType::RoboBasic:
        return QCoreApplication::translate("servoloom::FileTypes", "roboBASICのプログラム");
    case FileType::SimRobot:
        return QCoreApplication::translate("servoloom::FileTypes", "SimROBOTのモーションファイル");
    }
    return Latin(Of(type).name);
}

QStringList FileTypes::NameFilters(FileType type) {
    const FileTypeEntry& entry = Of(type);
    if (entry.extension.empty()) return {Caption(type) + QStringLiteral(" (*)")};
    const QString lower = QLatin1Char('*') + Latin(entry.extension).toLower();
    const QString upper = QLatin1Char('*') + Latin(entry.extension).toUpper();
    return {Caption(type) + QStringLiteral(" (") + lower + QLatin1Char(' ') + upper + QLatin1Char(')')};
}

QString FileTypes::DefaultSuffix(FileType type) {
    const std::string_view extension = Of(type).extension;
    return extension.empty() ? QString() : Latin(extension.substr(1));
}

}  // namespace servoloom
