#include "app/FileTypes.h"

#include "core/Text.h"
#include "formats/Format.h"

#include <QCoreApplication>

namespace servoloom {

namespace {

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

const FileTypeRow* TypeRow(std::string_view name) {
    for (const FormatRow& row : Formats()) {
        if (EqualsNoCase(row.fileType.name, name)) return &row.fileType;
    }
    return nullptr;
}

// The chooser captions the window translates; the format rows carry the
// same source texts.
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("servoloom::FileTypes", "テキストファイル"),
    QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboScript・プログラミング・シミュレータのファイル"),
    QT_TRANSLATE_NOOP("servoloom::FileTypes", "roboBASICのプログラム"),
    QT_TRANSLATE_NOOP("servoloom::FileTypes", "SimROBOTのモーションファイル"),
};

QString TranslatedCaption(const FileTypeRow& type) {
    const std::string caption(type.chooserCaption);
    return QCoreApplication::translate("servoloom::FileTypes", caption.c_str());
}

QString Filter(const FileTypeRow& type) {
    if (type.extension.empty()) return TranslatedCaption(type) + QStringLiteral(" (*)");
    const QString lower = QLatin1Char('*') + Latin(type.extension).toLower();
    const QString upper = QLatin1Char('*') + Latin(type.extension).toUpper();
    return TranslatedCaption(type) + QStringLiteral(" (") + lower + QLatin1Char(' ') + upper + QLatin1Char(')');
}

}  // namespace

const std::vector<FileTypeEntry>& FileTypes::All() {
    static const std::vector<FileTypeEntry> kAll = [] {
        std::vector<FileTypeEntry> all;
        for (FileType type : {FileType::Text, FileType::RoboScript, FileType::RoboBasic, FileType::SimRobot}) {
            const FileTypeInfo& info = InfoOf(type);
            const FileTypeRow* row = TypeRow(info.name);
            all.push_back(FileTypeEntry{type, info.name, info.extension, row ? row->macType : std::string_view{},
                                        row ? row->macCreator : std::string_view{}});
        }
        return all;
    }();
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
    if (const FileTypeRow* row = TypeRow(Of(type).name)) return TranslatedCaption(*row);
    return Latin(Of(type).name);
}

QStringList FileTypes::NameFilters(FileType type) {
    if (const FileTypeRow* row = TypeRow(Of(type).name)) return {Filter(*row)};
    return {Caption(type) + QStringLiteral(" (*)")};
}

QStringList FileTypes::AllNameFilters() {
    QStringList filters;
    for (const FileTypeRow& type : FileTypeRows()) filters << Filter(type);
    return filters;
}

QString FileTypes::DefaultSuffix(FileType type) {
    const std::string_view extension = Of(type).extension;
    return extension.empty() ? QString() : Latin(extension.substr(1));
}

}  // namespace servoloom
