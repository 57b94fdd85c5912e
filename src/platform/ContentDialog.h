#pragma once
// The base of every custom dialog: a modal QDialog with a title inside it, a content area, and up to
// three buttons (primary, secondary, close; an empty text leaves a button out), one of them the
// default. It is shown through IContentDialogHost (ShowDialogAsync) and awaited for the button
// that closed it; Escape and the window's close box give None.
//
// A derived dialog lays its content out in ContentArea(), keeps IsPrimaryButtonEnabled in step with
// its input and may veto or complete the primary button's work in OnPrimaryButtonClickAsync.
// Lives on the UI thread.

#include "core/IContentDialogHost.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QScrollArea;

namespace Platform {

class ContentDialog : public QDialog, public IContentDialog {
    Q_OBJECT

public:
    explicit ContentDialog(QWidget* parent = nullptr);
    ~ContentDialog() override;

    QString Title() const { return m_title; }
    void SetTitle(const QString& value);
    QString PrimaryButtonText() const;
    void SetPrimaryButtonText(const QString& value);
    QString SecondaryButtonText() const;
    void SetSecondaryButtonText(const QString& value);
    QString CloseButtonText() const;
    void SetCloseButtonText(const QString& value);
    ContentDialogButton DefaultButton() const { return m_defaultButton; }
    void SetDefaultButton(ContentDialogButton value);
    bool IsPrimaryButtonEnabled() const;
    void SetIsPrimaryButtonEnabled(bool value);
    bool IsSecondaryButtonEnabled() const;
    void SetIsSecondaryButtonEnabled(bool value);

    /// Where a derived dialog puts its content (give it a layout). It scrolls once the dialog would
    /// grow taller or wider than the screen's free room: the buttons always stay in reach.
    QWidget* ContentArea() const { return m_content; }
    QPushButton* PrimaryButton() const { return m_primary; }
    QPushButton* SecondaryButton() const { return m_secondary; }
    QPushButton* CloseButton() const { return m_close; }
    /// The button that closed the dialog the last time; None while open.
    ContentDialogResult Result() const { return m_result; }

    QString DialogTitle() const override { return m_title; }
    /// Opens the dialog (open(), modal to its parent) and completes when it closes.
    QCoro::Task<ContentDialogResult> OpenAsync() override;

signals:
    /// The dialog closed with `result`; OnClosing has run.
    void Closed(Platform::ContentDialogResult result);

protected:
    /// The element that has the focus when the dialog opens (the first field of a form); none: the
    /// default button.
    void SetInitialFocus(QWidget* element) { m_initialFocus = element; }

    /// The primary button's work; false keeps the dialog open. The buttons are disabled meanwhile.
    virtual QCoro::Task<bool> OnPrimaryButtonClickAsync();
    /// Runs as the dialog closes, before OpenAsync completes.
    virtual void OnClosing(ContentDialogResult) {}
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QCoro::Task<> primaryClicked();
    void finish(ContentDialogResult result);
    void applyDefaultButton();
    /// The first field of the content as it is read, if it has one.
    QWidget* firstField() const;
    /// Sized to the content, at most the free room of its screen.
    void fitToScreen();

    QString m_title;
    ContentDialogButton m_defaultButton = ContentDialogButton::None;
    ContentDialogResult m_result = ContentDialogResult::None;
    bool m_primaryEnabled = true;
    bool m_busy = false;
    QLabel* m_titleLabel;
    QWidget* m_content;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_buttons;
    QPointer<QWidget> m_initialFocus;
    QPushButton* m_primary;
    QPushButton* m_secondary;
    QPushButton* m_close;
};

} // namespace Platform
