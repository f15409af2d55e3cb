/*
 * Builds the choosers' texts from the rows of the format table. Lookups by name go through Find,
 * and the row found supplies the caption, the filter or the suffix. An unknown name is no error:
 * it serves as its own caption, its filter accepts all files, and it has no default suffix.
 */
#include "app/FileTypes.h"

#include <QCoreApplication>

namespace servoloom {

namespace {

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The format rows mark their chooser captions for translation in this
// context.
QString TranslatedCaption(const FileTypeRow& type) {
    // translate() needs a terminated string, which a view does not promise, hence the copy.
    const std::string caption(type.chooserCaption);
    return QCoreApplication::translate("servoloom::FileTypes", caption.c_str());
}

// Both letter cases are listed for choosers that match case: ".srm" gives "*.srm *.SRM".
QString Filter(const FileTypeRow& type) {
    if (type.extension.empty()) return TranslatedCaption(type) + QStringLiteral(" (*)");
    const QString lower = QLatin1Char('*') + Latin(type.extension).toLower();
    const QString upper = QLatin1Char('*') + Latin(type.extension).toUpper();
    return TranslatedCaption(type) + QStringLiteral(" (") + lower + QLatin1Char(' ') + upper + QLatin1Char(')');
}

}  // namespace

std::vector<FileTypeRow> FileTypes::All() { return FileTypeRows(); }

const FileTypeRow* FileTypes::Find(std::string_view name) { return FindFileType(name); }

QString FileTypes::Caption(std::string_view type) {
    if (const FileTypeRow* row = Find(type)) return TranslatedCaption(*row);
    return Latin(type);
}

QStringList FileTypes::NameFilters(std::string_view type) {
    if (const FileTypeRow* row = Find(type)) return {Filter(*row)};
    return {Caption(type) + QStringLiteral(" (*)")};
}

QStringList FileTypes::AllNameFilters() {
    QStringList filters;
    for (const FileTypeRow& type : All()) filters << Filter(type);
    return filters;
}

QString FileTypes::DefaultSuffix(std::string_view type) {
    const FileTypeRow* row = Find(type);
    // Drops the leading dot, ".srm" to "srm"; the empty check must come first, as substr(1) throws
    // on an empty view.
    return !row || row->extension.empty() ? QString() : Latin(row->extension.substr(1));
}

}  // namespace servoloom
