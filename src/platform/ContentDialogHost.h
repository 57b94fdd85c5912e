#pragma once
// The real content dialog: a modal QDialog with up to three buttons, shown with open() and awaited.

#include "core/IContentDialogHost.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Platform {

class ContentDialogHost : public IContentDialogHost {
public:
    /// Dialogs are modal to `window` (may be null: application-modal).
    explicit ContentDialogHost(QWidget* window = nullptr) : m_window(window) {}

    QCoro::Task<ContentDialogResult> ShowAsync(ContentDialogRequest request) override;
    /// Remembers the dialog while it is open, so that Hide can close it.
    QCoro::Task<ContentDialogResult> ShowDialogAsync(IContentDialog& dialog) override;
    void Hide() override;

private:
    QPointer<QWidget> m_window;
    QList<QPointer<QDialog>> m_shown;
};

} // namespace Platform
