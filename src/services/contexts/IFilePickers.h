#pragma once
// The desktop's file pickers as the contexts use them: the shell shows its file dialogs, tests
// script the answers. Called on the UI thread; a picker closed without a choice gives none.

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Repositories {

class IFilePickers {
public:
    /// One choice of file type: its name and its extensions (".wqr").
    struct FileType {
        QString Description;
        QStringList Extensions;
    };
    /// Where an open picker starts.
    enum class StartFolder { Default, Downloads };

    virtual ~IFilePickers() = default;

    /// A file to write (it may exist already): its path.
    virtual QCoro::Task<std::optional<QString>> PickSaveFileAsync(FileType type) = 0;
    /// One existing file of one of `types` to read: its path.
    virtual QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileType> types, StartFolder start) = 0;
};

} // namespace Repositories
