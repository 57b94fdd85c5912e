/*
 * Builds a Qt file dialog for opening or saving and turns its signals into one awaited answer.
 * Both pickers set the mode and name filters on a new dialog, then hand it to runAsync, which sees
 * to its deletion, shows it and resumes once it has finished. The result is the chosen path, or
 * nullopt when no file was selected.
 */
#include "platform/FilePicker.h"

#include "LiveFeed/SignalWait.h"

#include <QFileDialog>
#include <QStandardPaths>

#include <memory>

namespace Platform {

QStringList FilePicker::NameFilters(const QList<FileType>& types)
{
    QStringList filters;
    for (const FileType& type : types) {
        QStringList patterns;
        // An extension may come with or without its dot: "jol" and ".jol" both give "*.jol".
        for (const QString& extension : type.Extensions)
            patterns.append(u'*' + (extension.startsWith(u'.') ? extension : u'.' + extension));
        filters.append(type.Description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

QCoro::Task<std::optional<QString>> FilePicker::PickOpenFileAsync(QList<FileType> types, StartFolder start)
{
    auto* dialog = new QFileDialog(m_window);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(NameFilters(types));
    if (start == StartFolder::Downloads)
        dialog->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    co_return co_await runAsync(dialog);
}

QCoro::Task<std::optional<QString>> FilePicker::PickSaveFileAsync(FileType type)
{
    auto* dialog = new QFileDialog(m_window);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(NameFilters({type}));
    if (!type.Extensions.isEmpty()) {
        // The first extension is the one added to a name typed without any; it is passed without
        // its dot, so ".jol" becomes "jol".
        const QString extension = type.Extensions.first();
        dialog->setDefaultSuffix(extension.startsWith(u'.') ? extension.mid(1) : extension);
    }
    co_return co_await runAsync(dialog);
}

QCoro::Task<std::optional<QString>> FilePicker::runAsync(QFileDialog* dialog)
{
    // Freed when it closes; a window that goes first takes it along.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    // The dialog may be gone after the wait, so the code there tests this guarded pointer and not
    // the raw one.
    QPointer<QFileDialog> open(dialog);
    std::optional<QString> picked;
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [&picked](const QString& file) { picked = file; });
    dialog->open();
    co_await LiveFeed::waitForSignal(dialog, &QDialog::finished);
    // The slot writes into `picked`, which dies with this coroutine's frame, so a dialog that is
    // still alive must not call it later.
    if (open)
        QObject::disconnect(open, &QFileDialog::fileSelected, nullptr, nullptr);
    co_return picked;
}

} // namespace Platform
