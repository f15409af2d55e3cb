#pragma once

// The file types the choosers and the drop target refer to, as the table
// of formats keeps them (with the classic Mac OS type and creator codes
// their files carry), and the choosers' name filters built from them.

#include "kinds/Kinds.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace servoloom {

struct FileTypeEntry {
    FileType type;
    std::string_view name;
    std::string_view extension;  // with its dot; empty for plain text
    std::string_view macType;
    std::string_view macCreator;
};

class FileTypes {
public:
    // The four types the kinds read, in FileType order.
    static const std::vector<FileTypeEntry>& All();
    static const FileTypeEntry& Of(FileType type);
    // By name, letter case ignored ("SimRobot" is "simrobot"); nullptr for
    // an unknown name.
    static const FileTypeEntry* Find(std::string_view name);
    // What a chooser calls files of `type`, in the language in force.
    static QString Caption(FileType type);
    // The chooser filters offering files of `type`.
    static QStringList NameFilters(FileType type);
    // The chooser filters of every format's files, registered ones too.
    static QStringList AllNameFilters();
    // The extension a save chooser adds to a name typed without one.
    static QString DefaultSuffix(FileType type);
};

}  // namespace servoloom
