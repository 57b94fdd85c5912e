/*
 * Joins a QivComboBox and a clear button into one widget and passes the inner box's index changes
 * on as its own signal. The selection has one home, the inner box: clearing, selecting by item and
 * selecting by value all end in its SetSelectedItem. The enumeration display relies on a template
 * that the constructor stores in m_resources.
 */
#include "ui/framework/controls/NullableComboBox.h"

#include "core/annotations/PropertyValues.h"
#include "ui/framework/converters/EnumToFriendlyNameConverter.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace GUI::Controls {

using GUI::DataGrid::SourceItem;

NullableComboBox::NullableComboBox(QWidget* parent)
    : QWidget(parent), m_box(new QivComboBox(this)), m_clear(new QToolButton(this))
{
    m_box->setObjectName(QStringLiteral("cmbItems"));
    m_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_box->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_clear->setObjectName(QStringLiteral("btnClear"));
    m_clear->setText(QStringLiteral("\u2715"));
    m_clear->setAutoRaise(true);
    m_clear->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_box);
    layout->addWidget(m_clear);
    setFocusProxy(m_box);

    m_resources.insert(QStringLiteral("EnumDataTemplate"), [](const SourceItem& item) {
        return GUI::Converters::EnumToFriendlyNameConverter::Convert(item.Value).toString();
    });
    connect(m_clear, &QToolButton::clicked, this, [this] { SetSelectedItem({}); });
    connect(m_box, &QComboBox::currentIndexChanged, this, &NullableComboBox::SelectionChanged);
}

const std::shared_ptr<GUI::DataGrid::SourceList>& NullableComboBox::ItemsSource() const
{
    return m_box->BaseItemsSource();
}

void NullableComboBox::SetItemsSource(std::shared_ptr<GUI::DataGrid::SourceList> source)
{
    m_box->SetBaseItemsSource(std::move(source));
}

void NullableComboBox::SetSelectedValue(const QVariant& value)
{
    using GUI::DataAnnotations::PropertyValues;
    if (!value.isValid() || value.isNull()) {
        SetSelectedItem({});
        return;
    }
    // The search covers the items shown, so a value that the filter hides clears the selection, as
    // does a box without a source.
    const auto items = m_box->ItemsSource();
    if (items) {
        for (const SourceItem& item : *items) {
            // Values of one type are compared as values. Otherwise the item matches when it holds
            // the same object, and the null test keeps two missing objects from counting as equal.
            // An int 3 and a qint64 3 are not compared as numbers.
            const bool same = item.Value.metaType() == value.metaType() ? item.Value == value
                              : item.Object && item.Object == PropertyValues::asObject(value);
            if (same) {
                SetSelectedItem(item);
                return;
            }
        }
    }
    SetSelectedItem({});
}

void NullableComboBox::SetBindsToEnum(bool on)
{
    if (on == m_bindsToEnum)
        return;
    m_bindsToEnum = on;
    SetEnum(on);
}

// Leaves m_bindsToEnum untouched: a direct call changes the display but not what BindsToEnum
// reports.
void NullableComboBox::SetEnum(bool on)
{
    if (on) {
        SetItemTemplate(m_resources.value(QStringLiteral("EnumDataTemplate")));
        SetDisplayMemberPath(QString());
    } else {
        SetItemTemplate({});
    }
}

} // namespace GUI::Controls

#include "moc_NullableComboBox.cpp"
