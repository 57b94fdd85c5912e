#include "platform/FilePicker.h"

#include "LiveFeed/SignalWait.h"

#include <QFileDialog>

#include <memory>

namespace Platform {

QStringList FilePicker::NameFilters(const QList<FileTypeChoice>& types)
{
    QStringList filters;
    for (const FileTypeChoice& type : types) {
        QStringList patterns;
        for (const QString& extension : type.Extensions)
            patterns.append(u'*' + (extension.startsWith(u'.') ? extension : u'.' + extension));
        filters.append(type.Name + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

QCoro::Task<std::optional<QString>> FilePicker::PickOpenFileAsync(QList<FileTypeChoice> types)
{
    auto* dialog = new QFileDialog(m_window);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters(NameFilters(types));
    co_return co_await runAsync(dialog);
}

QCoro::Task<std::optional<QString>> FilePicker::PickSaveFileAsync(QList<FileTypeChoice> types, QString suggestedName)
{
    auto* dialog = new QFileDialog(m_window);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(NameFilters(types));
    if (!types.isEmpty() && !types.first().Extensions.isEmpty())
        dialog->setDefaultSuffix(types.first().Extensions.first().mid(types.first().Extensions.first().startsWith(u'.') ? 1 : 0));
    dialog->selectFile(suggestedName);
    co_return co_await runAsync(dialog);
}

QCoro::Task<std::optional<QString>> FilePicker::runAsync(QFileDialog* dialog)
{
    // Freed when it closes; a window that goes first takes it along.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    QPointer<QFileDialog> open(dialog);
    std::optional<QString> picked;
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [&picked](const QString& file) { picked = file; });
    dialog->open();
    co_await LiveFeed::waitForSignal(dialog, &QDialog::finished);
    if (open)
        QObject::disconnect(open, &QFileDialog::fileSelected, nullptr, nullptr);
    co_return picked;
}

} // namespace Platform
