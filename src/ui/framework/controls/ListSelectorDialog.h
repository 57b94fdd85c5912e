#pragma once
// The dialog that lets the operator pick one entry of a list: a prompt, the list `Selector` showing
// each item by DisplayMemberPath, and a primary button that is enabled exactly while an item is
// selected. The caller sets Prompt, Items and DisplayMemberPath (for a list question: the
// ListPrompt's), shows the dialog and reads SelectedItem after the primary button.

#include "core/ListPrompt.h"
#include "platform/ContentDialog.h"

#include <QVariant>
#include <QVariantList>

class QLabel;
class QListWidget;

namespace Shared::Controls {

class ListSelectorDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    explicit ListSelectorDialog(QWidget* parent = nullptr);
    /// A dialog set up from a list question.
    explicit ListSelectorDialog(const GUI::ListPrompt& prompt, QWidget* parent = nullptr);

    QString Prompt() const;
    void SetPrompt(const QString& value);
    const QVariantList& Items() const { return m_items; }
    void SetItems(const QVariantList& value);
    QString DisplayMemberPath() const { return m_displayMemberPath; }
    void SetDisplayMemberPath(const QString& value);
    /// The selected item; invalid while none is selected.
    QVariant SelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(const QVariant& value);

    QListWidget* Selector() const { return m_selector; }

signals:
    void SelectedItemChanged();

private:
    void fill();

    QVariantList m_items;
    QString m_displayMemberPath;
    QVariant m_selectedItem;
    QLabel* m_prompt;
    QListWidget* m_selector;
};

} // namespace Shared::Controls
