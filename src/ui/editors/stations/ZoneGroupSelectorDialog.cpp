/*
 * Keeps three things in step: the chosen group, the highlighted list row and the primary button. A
 * click in the list and a call from outside both go through SetSelectedZoneGroup, which stops when
 * nothing changed and otherwise lets selectedZoneGroupChanged update the button and the row. List
 * rows and m_groups share one index.
 */
#include "ui/editors/stations/ZoneGroupSelectorDialog.h"

#include "config/interfaces/IZoneGroup.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace Controls::MicTemplates {

ZoneGroupSelectorDialog::ZoneGroupSelectorDialog(QWidget* parent) : Platform::ContentDialog(parent)
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(tr("Select Zone Group"));
    SetPrimaryButtonText(tr("Select"));
    SetSecondaryButtonText(tr("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(ContentArea());
    m_list->setObjectName(QStringLiteral("LstZoneGroups"));
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = m_list->selectedItems();
        const int row = selected.isEmpty() ? -1 : m_list->row(selected.first());
        SetSelectedZoneGroup(row >= 0 && row < m_groups.size() ? m_groups.at(row) : nullptr);
    });
    SetIsPrimaryButtonEnabled(false);
}

ZoneGroupSelectorDialog::~ZoneGroupSelectorDialog() = default;

void ZoneGroupSelectorDialog::SetZoneGroups(QList<GroupPtr> value)
{
    m_groups = std::move(value);
    // Clearing and refilling must not reach the selection handler, which would look up rows while
    // the list is half built.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const auto& group : std::as_const(m_groups))
        m_list->addItem(group ? group->DisplayString() : QString());
    SetSelectedZoneGroup(nullptr);
}

void ZoneGroupSelectorDialog::SetSelectedZoneGroup(const GroupPtr& value)
{
    if (m_selected == value)
        return;
    m_selected = value;
    selectedZoneGroupChanged();
}

void ZoneGroupSelectorDialog::selectedZoneGroupChanged()
{
    SetIsPrimaryButtonEnabled(m_selected != nullptr);
    // A chosen group that is not in m_groups gives -1: it stays chosen and the button stays
    // enabled, but no row is highlighted.
    const int row = m_selected ? int(m_groups.indexOf(m_selected)) : -1;
    if (m_list->currentRow() != row || (row < 0 && !m_list->selectedItems().isEmpty())) {
        // Without the blocker, moving the row would call SetSelectedZoneGroup again from inside
        // its own update.
        const QSignalBlocker quiet(m_list);
        if (row < 0)
            m_list->clearSelection();
        m_list->setCurrentRow(row);
    }
}

} // namespace Controls::MicTemplates

#include "moc_ZoneGroupSelectorDialog.cpp"
