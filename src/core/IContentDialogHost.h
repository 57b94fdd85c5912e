#pragma once
// Modal content dialogs: the window shows them, the model only asks. Tests install a scripted host.

#include <QCoro/QCoroTask>
#include <QString>

namespace Platform {

enum class ContentDialogButton { None, Primary, Secondary, Close };
enum class ContentDialogResult { None, Primary, Secondary };

struct ContentDialogRequest {
    QString Title;
    QString Content;
    QString PrimaryButtonText;
    QString SecondaryButtonText;
    QString CloseButtonText;  // empty: no close button
    ContentDialogButton DefaultButton = ContentDialogButton::None;
};

/// A dialog with content of its own (Platform::ContentDialog): the host shows it as it shows a request.
class IContentDialog {
public:
    virtual ~IContentDialog() = default;
    /// The title, for a host that has to name the dialog.
    virtual QString DialogTitle() const = 0;
    /// Opens the dialog modally and completes when it closes.
    virtual QCoro::Task<ContentDialogResult> OpenAsync() = 0;
};

class IContentDialogHost {
public:
    virtual ~IContentDialogHost() = default;
    /// Shows the dialog modally and completes when it closes; closing without a choice gives None.
    virtual QCoro::Task<ContentDialogResult> ShowAsync(ContentDialogRequest request) = 0;
    /// The same for a dialog with content of its own; the dialog opens itself.
    virtual QCoro::Task<ContentDialogResult> ShowDialogAsync(IContentDialog& dialog) { return dialog.OpenAsync(); }
    /// Closes the dialogs this host is showing without a choice: their ShowAsync gives None. A
    /// host whose dialogs always close at once has nothing to close.
    virtual void Hide() {}
};

} // namespace Platform
