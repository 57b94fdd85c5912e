#include "platform/ContentDialog.h"

#include "platform/TabOrder.h"

#include <QCoro/QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Platform {

namespace {

enum DialogCode { ClosedCode = 0, PrimaryCode = 10, SecondaryCode = 11 };

// A button shows only while it has a text, as in a content dialog.
void setButtonText(QPushButton& button, const QString& text)
{
    button.setText(text);
    button.setVisible(!text.isEmpty());
}

// The content's room: as large as the content asks for, and scrolling once the screen cannot give
// that much, so the buttons below it always stay in reach.
class ContentScroller : public QScrollArea {
public:
    explicit ContentScroller(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("ContentScroller"));
        setFrameShape(QFrame::NoFrame);
        // Tab goes to the content's fields; the room scrolls to the one that has the keyboard.
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width() * verticalShown(), frame);
    }
    QSize minimumSizeHint() const override
    {
        // Some room for a line or two of content; the rest scrolls.
        const int line = fontMetrics().height();
        return {qMin(sizeHint().width(), 12 * line), qMin(sizeHint().height(), 3 * line)};
    }
    bool hasHeightForWidth() const override { return widget() && widget()->hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        const int frame = 2 * frameWidth();
        return widget()->heightForWidth(width - frame) + frame;
    }

private:
    int verticalShown() const { return verticalScrollBar()->isVisible() ? 1 : 0; }
};

} // namespace

ContentDialog::ContentDialog(QWidget* parent)
    : QDialog(parent), m_titleLabel(new QLabel(this)), m_content(new QWidget(this)), m_buttons(new QWidget(this))
{
    setObjectName(QStringLiteral("ContentDialog"));
    setModal(true);
    setMinimumWidth(360);

    m_titleLabel->setObjectName(QStringLiteral("Title"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->hide();
    m_content->setObjectName(QStringLiteral("ContentArea"));
    m_scroller = new ContentScroller(this);
    m_scroller->setWidget(m_content);

    // The buttons in their fixed order at the right, as content dialogs place them.
    auto* row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    const auto addButton = [this, row](const char* name) {
        auto* button = new QPushButton(m_buttons);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->hide();
        row->addWidget(button);
        return button;
    };
    m_primary = addButton("PrimaryButton");
    m_secondary = addButton("SecondaryButton");
    m_close = addButton("CloseButton");
    connect(m_primary, &QPushButton::clicked, this, [this] { primaryClicked(); });
    connect(m_secondary, &QPushButton::clicked, this, [this] { finish(ContentDialogResult::Secondary); });
    connect(m_close, &QPushButton::clicked, this, [this] { finish(ContentDialogResult::None); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_scroller, 1);
    layout->addWidget(m_buttons);
}

ContentDialog::~ContentDialog() = default;

void ContentDialog::SetTitle(const QString& value)
{
    m_title = value;
    setWindowTitle(value);
    m_titleLabel->setText(value);
    m_titleLabel->setVisible(!value.isEmpty());
}

QString ContentDialog::PrimaryButtonText() const { return m_primary->text(); }
void ContentDialog::SetPrimaryButtonText(const QString& value) { setButtonText(*m_primary, value); }
QString ContentDialog::SecondaryButtonText() const { return m_secondary->text(); }
void ContentDialog::SetSecondaryButtonText(const QString& value) { setButtonText(*m_secondary, value); }
QString ContentDialog::CloseButtonText() const { return m_close->text(); }
void ContentDialog::SetCloseButtonText(const QString& value) { setButtonText(*m_close, value); }

void ContentDialog::SetDefaultButton(ContentDialogButton value)
{
    m_defaultButton = value;
    applyDefaultButton();
}

void ContentDialog::applyDefaultButton()
{
    QPushButton* chosen = nullptr;
    switch (m_defaultButton) {
    case ContentDialogButton::Primary: chosen = m_primary; break;
    case ContentDialogButton::Secondary: chosen = m_secondary; break;
    case ContentDialogButton::Close: chosen = m_close; break;
    case ContentDialogButton::None: break;
    }
    for (QPushButton* button : {m_primary, m_secondary, m_close})
        button->setDefault(button == chosen);
    // The field the dialog names, else the first field of the content takes the keyboard, as in
    // any form; a dialog with nothing to type into gives it to the default button.
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::TabFocusReason);
    else if (QWidget* field = firstField())
        field->setFocus(Qt::TabFocusReason);
    else if (chosen)
        chosen->setFocus();
}

QWidget* ContentDialog::firstField() const
{
    for (QWidget* widget : TabOrder::Chain(*m_content))
        if (!qobject_cast<QPushButton*>(widget))
            return widget;
    return nullptr;
}

void ContentDialog::fitToScreen()
{
    QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    if (!shownOn)
        return;
    // The window frame, once the window system has given one; nothing before the first show.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = shownOn->availableGeometry().size() - frame;
    setMaximumSize(room);
    // A size the dialog chose itself stays, as far as the screen allows.
    QSize wanted = size();
    if (!testAttribute(Qt::WA_Resized)) {
        wanted = sizeHint().expandedTo(minimumSizeHint());
        if (layout() && layout()->hasHeightForWidth())
            wanted.setHeight(qMax(wanted.height(), layout()->totalHeightForWidth(qMin(wanted.width(), room.width()))));
    }
    if (wanted != wanted.boundedTo(room) || !testAttribute(Qt::WA_Resized))
        resize(wanted.boundedTo(room));
}

void ContentDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The screen is known for certain once shown; a dialog that outgrew it is brought back.
    fitToScreen();
    // Once laid out, the first field as it is read takes the keyboard.
    if (layout())
        layout()->activate();
    applyDefaultButton();
}

bool ContentDialog::focusNextPrevChild(bool next)
{
    // Tab walks the fields as they are read, then the buttons, and goes round.
    return TabOrder::MoveFocus(*m_content, {m_primary, m_secondary, m_close}, next, true) || QDialog::focusNextPrevChild(next);
}

bool ContentDialog::IsPrimaryButtonEnabled() const { return m_primaryEnabled; }

void ContentDialog::SetIsPrimaryButtonEnabled(bool value)
{
    m_primaryEnabled = value;
    m_primary->setEnabled(value && !m_busy);
}

bool ContentDialog::IsSecondaryButtonEnabled() const { return m_secondary->isEnabled(); }
void ContentDialog::SetIsSecondaryButtonEnabled(bool value) { m_secondary->setEnabled(value); }

// In its source rather than the header: a coroutine body in a header is compiled again in every
// source that includes it.
QCoro::Task<bool> ContentDialog::OnPrimaryButtonClickAsync()
{
    co_return true;
}

QCoro::Task<> ContentDialog::primaryClicked()
{
    // Return on the default button reaches here too, so the enabled state is checked once more.
    if (!m_primaryEnabled || m_busy)
        co_return;
    QPointer<ContentDialog> self(this);
    m_busy = true;
    m_primary->setEnabled(false);
    const bool close = co_await OnPrimaryButtonClickAsync();
    if (!self)
        co_return;
    m_busy = false;
    m_primary->setEnabled(m_primaryEnabled);
    if (close)
        finish(ContentDialogResult::Primary);
}

void ContentDialog::finish(ContentDialogResult result)
{
    switch (result) {
    case ContentDialogResult::Primary: done(PrimaryCode); break;
    case ContentDialogResult::Secondary: done(SecondaryCode); break;
    case ContentDialogResult::None: done(ClosedCode); break;
    }
}

QCoro::Task<ContentDialogResult> ContentDialog::OpenAsync()
{
    m_result = ContentDialogResult::None;
    applyDefaultButton();
    fitToScreen();
    open();
    const int code = co_await qCoro(static_cast<QDialog*>(this), &QDialog::finished);
    m_result = code == PrimaryCode ? ContentDialogResult::Primary
               : code == SecondaryCode ? ContentDialogResult::Secondary
                                       : ContentDialogResult::None;
    OnClosing(m_result);
    emit Closed(m_result);
    co_return m_result;
}

} // namespace Platform

#include "moc_ContentDialog.cpp"
