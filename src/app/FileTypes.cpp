#include "app/FileTypes.h"

#include "core/Text.h"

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

QStringList FileTypes::NameFilters(FileType type) {
    const FileTypeEntry& entry = Of(type);
    if (entry.extension.empty()) return {Latin(entry.name) + QStringLiteral(" (*)")};
    const QString lower = QLatin1Char('*') + Latin(entry.extension).toLower();
    const QString upper = QLatin1Char('*') + Latin(entry.extension).toUpper();
    return {Latin(entry.name) + QStringLiteral(" (") + lower + QLatin1Char(' ') + upper + QLatin1Char(')')};
}

QString FileTypes::DefaultSuffix(FileType type) {
    const std::string_view extension = Of(type).extension;
    return extension.empty() ? QString() : Latin(extension.substr(1));
}

}  // namespace servoloom
