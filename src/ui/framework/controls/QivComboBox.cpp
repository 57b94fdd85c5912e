/*
 * Shows the rows of a filtered model in a QComboBox and turns items into rows and back for its
 * selection. A change of path, template or selector runs applyDisplay, which applies the display
 * to the model and gives the open list a fresh delegate. With a selector, the closed box and the
 * open list can show the same item differently.
 */
#include "ui/framework/controls/QivComboBox.h"

#include "ui/framework/controls/ItemDisplay.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace GUI::Controls {

using GUI::DataGrid::SourceItem;

namespace {

// The open list's delegate: its rows through the selector's drop-down choice.
class DropDownDelegate : public QStyledItemDelegate {
public:
    DropDownDelegate(QObject* parent, std::function<QString(const QModelIndex&)> text)
        : QStyledItemDelegate(parent), m_text(std::move(text))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base fills in the model's own text, so the replacement has to come after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = m_text(index);
    }

private:
    std::function<QString(const QModelIndex&)> m_text;
};

} // namespace

QivComboBox::QivComboBox(QWidget* parent)
    : QComboBox(parent),
      FilteredItems(this, {QStringLiteral("QivComboBox"), true, true, true}, [this] { return SelectedItem(); },
              [this](const SourceItem& item) { SetSelectedItem(item); })
{
    // Called on the base by name, because this class's own setModel does not accept a model.
    QComboBox::setModel(&Model());
    applyDisplay();
}

void QivComboBox::setModel(QAbstractItemModel*)
{
    RefuseItemsSource();
}

void QivComboBox::SetDisplayMemberPath(const QString& path)
{
    m_displayMemberPath = path;
    applyDisplay();
}

void QivComboBox::SetItemTemplate(ItemTemplate itemTemplate)
{
    m_itemTemplate = std::move(itemTemplate);
    applyDisplay();
}

void QivComboBox::SetItemTemplateSelector(std::optional<ComboBoxItemTemplateSelector> selector)
{
    m_selector = std::move(selector);
    applyDisplay();
}

void QivComboBox::applyDisplay()
{
    // Kept by value and selected again at the end, so that the choice outlasts a reset of the
    // rows.
    const SourceItem selected = SelectedItem();
    QAbstractItemDelegate* previous = view()->itemDelegate();
    if (!m_selector) {
        ItemDisplay::Apply(Model(), m_displayMemberPath, m_itemTemplate);
        view()->setItemDelegate(new QStyledItemDelegate(view()));
    } else {
        const auto closed = m_selector->SelectTemplateCore({}, this);
        ItemDisplay::Apply(Model(), m_displayMemberPath, closed ? closed : m_itemTemplate);
        // The lambda reads the members when a row is drawn. It may dereference m_selector because
        // dropping the selector runs applyDisplay, which replaces this delegate.
        view()->setItemDelegate(new DropDownDelegate(view(), [this](const QModelIndex& index) {
            const SourceItem item = Model().ItemAt(index.row());
            const auto open = m_selector->SelectTemplateCore(item, view()->viewport());
            return ItemDisplay::TextOf(item, m_displayMemberPath, open ? open : m_itemTemplate);
        }));
    }
    // A view does not own its delegate, so the old one is deleted here if the box or its view is
    // the parent; deleteLater covers one that is still in use.
    if (previous && (previous->parent() == view() || previous->parent() == this))
        previous->deleteLater();
    SetSelectedItem(selected);
}

SourceItem QivComboBox::SelectedItem() const
{
    return Model().ItemAt(currentIndex());
}

void QivComboBox::SetSelectedItem(const SourceItem& item)
{
    setCurrentIndex(Model().RowOf(item));
}

} // namespace GUI::Controls

#include "moc_QivComboBox.cpp"
