#pragma once

// The file types the choosers and the drop target refer to, by name, as the
// table of formats keeps them (with the classic Mac OS type and creator
// codes their files carry), and the choosers' name filters built from them.

#include "formats/Format.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace servoloom {

class FileTypes {
public:
    // Every file type of the table of formats, registered ones too, each
    // once, in table order.
    static std::vector<FileTypeRow> All();
    // By name, letter case ignored ("SimRobot" is "simrobot"); nullptr for
    // an unknown name.
    static const FileTypeRow* Find(std::string_view name);
    // What a chooser calls files of the type named `type`, in the language
    // in force; the name itself for an unknown type.
    static QString Caption(std::string_view type);
    // The chooser filters offering files of the type named `type`.
    static QStringList NameFilters(std::string_view type);
    // The chooser filters of every format's files, registered ones too.
    static QStringList AllNameFilters();
    // The extension a save chooser adds to a name typed without one.
    static QString DefaultSuffix(std::string_view type);
};

}  // namespace servoloom
