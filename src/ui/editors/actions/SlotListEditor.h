#pragma once
// One chooser per slot of an action's list (its takes, zone groups or e-mail lists), each with a
// remove button, and an add button that runs the action's add command. A choice goes straight into
// its slot, which keeps the action's IDs in step. The rows follow the slots as they come and go.
// UI thread only.

#include "config/tools/slots/SlotCollectionOf.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/RelayCommand.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace Controls {

class SlotListEditor : public QWidget {
    Q_OBJECT

public:
    explicit SlotListEditor(QWidget* parent = nullptr);
    ~SlotListEditor() override;

    /// Edits `collection` (not owned: the action holds it), adding through `add`; none shows nothing.
    template <class W, class T>
    void SetSlots(ConfigurationObjects::Tools::SlotCollectionOf<W, T>* collection, GUI::RelayCommand* add)
    {
        m_subscription.Disconnect();
        m_rows = {};
        m_add = add;
        if (collection) {
            m_rows = [collection] {
                QList<Row> rows;
                QList<GUI::ViewModelPtr> candidates;
                for (const auto& item : collection->ItemsSource())
                    if (auto model = std::dynamic_pointer_cast<GUI::QivViewModelBase>(item))
                        candidates.append(model);
                for (const auto& slot : collection->TypedSlots()) {
                    Row row;
                    row.Candidates = candidates;
                    row.Current = std::dynamic_pointer_cast<GUI::QivViewModelBase>(slot->TypedSelectedItem());
                    row.Choose = [slot](const GUI::ViewModelPtr& choice) { slot->SetTypedSelectedItem(std::dynamic_pointer_cast<T>(choice)); };
                    row.Remove = [collection, slot] { collection->RemoveSlot(slot, true); };
                    rows.append(std::move(row));
                }
                return rows;
            };
            m_subscription = collection->TypedSlots().Subscribe(this, [this](const auto& change) {
                if (change.Phase == GUI::ListChangePhase::After)
                    queueRebuild();
            });
        }
        rebuild();
    }

    int SlotCount() const { return static_cast<int>(m_choosers.size()); }
    QComboBox* SlotChooser(int index) const { return m_choosers.value(index); }
    QPushButton* AddButton() const { return m_addButton; }

private:
    struct Row {
        GUI::ViewModelList Candidates;
        GUI::ViewModelPtr Current;
        std::function<void(const GUI::ViewModelPtr&)> Choose;
        std::function<void()> Remove;
    };

    void rebuild();
    void queueRebuild();

    std::function<QList<Row>()> m_rows;
    GUI::RelayCommand* m_add = nullptr;
    GUI::ListSubscription m_subscription;
    QList<QComboBox*> m_choosers;
    QWidget* m_list;
    QPushButton* m_addButton;
    bool m_rebuildQueued = false;
};

} // namespace Controls
