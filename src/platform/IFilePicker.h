#pragma once
// The file open and save pickers as the pages ask for them; the real one is FilePicker, tests
// script their own.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

/// One choice of a picker's file types: its name and its extensions (".jol").
struct FileTypeChoice {
    QString Name;
    QStringList Extensions;
};

class IFilePicker {
public:
    virtual ~IFilePicker() = default;
    /// The absolute path of the one file the operator picked; none when cancelled.
    virtual QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileTypeChoice> types) = 0;
    /// The absolute path of the file to write; none when cancelled. The file is not touched.
    virtual QCoro::Task<std::optional<QString>> PickSaveFileAsync(QList<FileTypeChoice> types, QString suggestedName) = 0;
};

} // namespace Platform
