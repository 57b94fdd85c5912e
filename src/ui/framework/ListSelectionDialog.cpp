/*
 * Builds a modal question from a prompt and turns its outcome into a value that a coroutine can
 * await. The constructor stores each value as item data beside its display text and routes the
 * buttons to accept and reject. ChooseAsync() then opens the dialog, suspends until it finishes
 * and reads the value back.
 */
#include "ui/framework/ListSelectionDialog.h"

#include <QCoro/QCoroSignal>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GUI {

ListSelectionDialog::ListSelectionDialog(const ListPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_choices(new QComboBox(this))
{
    setObjectName(QStringLiteral("ListSelectionDialog"));
    setWindowTitle(prompt.Prompt());
    setModal(true);
    setMinimumWidth(320);
    m_choices->setObjectName(QStringLiteral("Choices"));
    for (const QVariant& value : prompt.Values())
        m_choices->addItem(prompt.DisplayText(value), value);
    // Undoes Qt's own selection of the first item added, so nothing is preselected. It comes
    // before the handler below is connected and so does not disable "Select".
    m_choices->setCurrentIndex(-1);

    auto* buttons = new QDialogButtonBox(this);
    m_select = buttons->addButton(QStringLiteral("Select"), QDialogButtonBox::AcceptRole);
    m_select->setObjectName(QStringLiteral("SelectButton"));
    m_select->setDefault(true);
    m_cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "Select" is enabled until the first change of the selection, then exactly while an item is selected.
    connect(m_choices, &QComboBox::currentIndexChanged, this, [this](int index) { m_select->setEnabled(index >= 0); });

    // Content dialogs carry their title inside; a window title alone is easy to miss.
    auto* title = new QLabel(prompt.Prompt(), this);
    title->setObjectName(QStringLiteral("Title"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_choices);
    layout->addWidget(buttons);
}

QCoro::Task<QVariant> ListSelectionDialog::ChooseAsync()
{
    // Returns at once; the wait on finished begins before the event loop runs again, so no result
    // is missed.
    open();
    const int result = co_await qCoro(this, &QDialog::finished);
    // "Select" can be pressed with no item chosen, so index -1 is tested too and answers like
    // "Cancel".
    if (result == QDialog::Accepted && m_choices->currentIndex() >= 0)
        co_return m_choices->currentData();
    co_return QVariant();
}

} // namespace GUI

#include "moc_ListSelectionDialog.cpp"
