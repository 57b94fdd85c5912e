/*
 * Draws one line per slot from the rows that m_rows produces, and replaces all lines when the
 * slots change. The buttons and the slot subscription ask through queueRebuild, which merges
 * requests into one later rebuild; SetSlots rebuilds at once.
 */
#include "ui/editors/actions/SlotListEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls {

SlotListEditor::SlotListEditor(QWidget* parent)
    : QWidget(parent), m_list(new QWidget(this)), m_addButton(new QPushButton(QStringLiteral("Add"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* rows = new QVBoxLayout(m_list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    layout->addWidget(m_list);
    layout->addWidget(m_addButton, 0, Qt::AlignLeft);
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        // Asked again on the click, as the button's enabled state dates from the last refresh.
        if (m_add && m_add->CanExecute())
            m_add->Execute();
        queueRebuild();
    });
}

SlotListEditor::~SlotListEditor() { m_subscription.Disconnect(); }

void SlotListEditor::queueRebuild()
{
    // A row's own button may ask for this: the rows go once its click has been handled.
    if (m_rebuildQueued)
        return;
    m_rebuildQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so that a request made during it is queued and not lost.
            m_rebuildQueued = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

void SlotListEditor::rebuild()
{
    // Only the lines themselves are collected: deleting a line deletes its chooser and button,
    // which a recursive search would list again as dangling pointers.
    for (QWidget* old : m_list->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    m_choosers.clear();
    const QList<Row> rows = m_rows ? m_rows() : QList<Row>{};
    for (const Row& row : rows) {
        auto* line = new QWidget(m_list);
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* box = new QComboBox(line);
        // The blank entry carries a null model, so picking it passes null to the slot. It stays
        // current when no candidate equals the slot's item.
        box->addItem(QString(), QVariant::fromValue(GUI::ViewModelPtr()));
        for (const GUI::ViewModelPtr& candidate : row.Candidates) {
            box->addItem(candidate->DisplayString(), QVariant::fromValue(candidate));
            if (candidate == row.Current)
                box->setCurrentIndex(box->count() - 1);
        }
        auto* remove = new QPushButton(QStringLiteral("Remove"), line);
        layout->addWidget(box, 1);
        layout->addWidget(remove);
        m_list->layout()->addWidget(line);
        m_choosers.append(box);
        connect(box, &QComboBox::activated, this, [this, box, choose = row.Choose](int index) {
            choose(box->itemData(index).value<GUI::ViewModelPtr>());
            // The choice may have changed whether another slot can be added.
            m_addButton->setEnabled(m_add && m_add->CanExecute());
        });
        connect(remove, &QPushButton::clicked, this, [this, removeSlot = row.Remove] {
            removeSlot();
            queueRebuild();
        });
    }
    m_addButton->setVisible(m_add != nullptr);
    m_addButton->setEnabled(m_add && m_add->CanExecute());
}

} // namespace Controls

#include "moc_SlotListEditor.cpp"
