#pragma once
// The dialog that edits one logic-input slot of a global action through its view model. The
// primary button validates the slot (object-level rules) and commits it, or reports every failure
// as "Error: " and the message and stays open; the secondary button discards the edits. When the
// view model's clear command clears the slot, the dialog commits the cleared slot and closes.
// UI thread only.

#include "platform/ContentDialog.h"

#include <memory>

namespace Controls {

class IGlobalActionInputViewModel;

class GlobalActionInputEditorDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using ViewModelPtr = std::shared_ptr<IGlobalActionInputViewModel>;

    explicit GlobalActionInputEditorDialog(QWidget* parent = nullptr);
    ~GlobalActionInputEditorDialog() override;

    const ViewModelPtr& InputViewModel() const { return m_viewModel; }
    /// Subscribes once to the view model's clear command.
    void SetInputViewModel(ViewModelPtr value);

    /// The primary button's work: true when the dialog may close.
    bool PrimaryButtonClick();

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;
    void OnClosing(Platform::ContentDialogResult result) override;

private:
    ViewModelPtr m_viewModel;
    QMetaObject::Connection m_slotClear;
};

} // namespace Controls
