#pragma once
// The desktop's file pickers as file dialogs, opened window-modal with open() and awaited: the event
// loop goes on meanwhile. One for the process: the start page and the contexts' commands use it.

#include "services/contexts/IFilePickers.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace Platform {

class FilePicker : public Repositories::IFilePickers {
public:
    /// The dialogs are modal to `window` (may be null).
    explicit FilePicker(QWidget* window = nullptr) : m_window(window) {}

    void SetWindow(QWidget* window) { m_window = window; }

    QCoro::Task<std::optional<QString>> PickSaveFileAsync(FileType type) override;
    QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileType> types, StartFolder start) override;

    /// The name filters of a file dialog for `types` ("Backups (*.jol *.wqr)").
    static QStringList NameFilters(const QList<FileType>& types);

private:
    QCoro::Task<std::optional<QString>> runAsync(QFileDialog* dialog);

    QPointer<QWidget> m_window;
};

} // namespace Platform
