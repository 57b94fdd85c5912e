#pragma once
// The pickers as file dialogs, opened window-modal with open() and awaited: the event loop goes
// on meanwhile.

#include "platform/IFilePicker.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace Platform {

class FilePicker : public IFilePicker {
public:
    /// The dialogs are modal to `window` (may be null).
    explicit FilePicker(QWidget* window = nullptr) : m_window(window) {}

    QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileTypeChoice> types) override;
    QCoro::Task<std::optional<QString>> PickSaveFileAsync(QList<FileTypeChoice> types, QString suggestedName) override;

    /// The name filters of a file dialog for `types` ("Backups (*.jol *.wqr)").
    static QStringList NameFilters(const QList<FileTypeChoice>& types);

private:
    QCoro::Task<std::optional<QString>> runAsync(QFileDialog* dialog);

    QPointer<QWidget> m_window;
};

} // namespace Platform
