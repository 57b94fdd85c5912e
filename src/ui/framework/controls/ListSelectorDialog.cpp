/*
 * Lets the user pick one value from a list, with the primary button following the selection. The
 * list widget mirrors m_items by position, so row 2 shows m_items[2]. New items or a new display
 * path rebuild the rows through fill(), and both clicks and calls from code end in
 * SetSelectedItem(), which stores the choice, sets the button and emits the signal.
 */
#include "ui/framework/controls/ListSelectorDialog.h"

#include "strings/ApplicationStrings.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shared::Controls {

ListSelectorDialog::ListSelectorDialog(QWidget* parent)
    : ContentDialog(parent), m_prompt(new QLabel(ContentArea())), m_selector(new QListWidget(ContentArea()))
{
    setObjectName(QStringLiteral("ListSelectorDialog"));
    m_prompt->setObjectName(QStringLiteral("Prompt"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_selector->setObjectName(QStringLiteral("Selector"));
    m_selector->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_prompt);
    layout->addWidget(m_selector, 1);

    SetPrompt(QStringLiteral("Please select"));
    SetPrimaryButtonText(Types::ApplicationStrings::OK());
    SetCloseButtonText(Types::ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    SetIsPrimaryButtonEnabled(false);
    connect(m_selector, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_selector->selectedItems();
        SetSelectedItem(selected.isEmpty() ? QVariant() : m_items.value(m_selector->row(selected.first())));
    });
    // Goes through the button rather than accepting directly: a disabled button ignores click(),
    // so a double click cannot confirm an empty choice.
    connect(m_selector, &QListWidget::itemDoubleClicked, this, [this] { PrimaryButton()->click(); });
}

ListSelectorDialog::ListSelectorDialog(const GUI::ListPrompt& prompt, QWidget* parent) : ListSelectorDialog(parent)
{
    SetPrompt(prompt.Prompt());
    // Each setter refills the list; with the path set first, the items get their proper texts on
    // their first fill.
    SetDisplayMemberPath(prompt.DisplayMemberPath());
    SetItems(prompt.Values());
}

QString ListSelectorDialog::Prompt() const { return m_prompt->text(); }
void ListSelectorDialog::SetPrompt(const QString& value) { m_prompt->setText(value); }

void ListSelectorDialog::SetItems(const QVariantList& value)
{
    m_items = value;
    fill();
}

void ListSelectorDialog::SetDisplayMemberPath(const QString& value)
{
    m_displayMemberPath = value;
    fill();
}

void ListSelectorDialog::fill()
{
    // The display texts come from the same rule as every list question's.
    const GUI::ListPrompt shown(QString(), m_displayMemberPath, m_items);
    // Silences the list widget while its rows are rebuilt, so the selection handler does not run
    // halfway. The dialog's own SelectedItemChanged still goes out from the last call.
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    for (const QVariant& item : m_items)
        m_selector->addItem(shown.DisplayText(item));
    SetSelectedItem(QVariant());
}

void ListSelectorDialog::SetSelectedItem(const QVariant& value)
{
    // An invalid or unknown value gives -1 and ends as no selection. Of equal values the first row
    // counts: in A, B, A the value A means row 0.
    const qsizetype row = value.isValid() ? m_items.indexOf(value) : -1;
    m_selectedItem = row >= 0 ? value : QVariant();
    if (m_selector->currentRow() != row || (row < 0 && !m_selector->selectedItems().isEmpty())) {
        // Keeps the moved highlight from coming back into this method through
        // itemSelectionChanged.
        const QSignalBlocker blocker(m_selector);
        if (row < 0)
            m_selector->clearSelection();
        else
            m_selector->setCurrentRow(int(row));
    }
    SetIsPrimaryButtonEnabled(m_selectedItem.isValid());
    emit SelectedItemChanged();
}

} // namespace Shared::Controls

#include "moc_ListSelectorDialog.cpp"
