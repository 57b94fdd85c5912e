#include "ui/framework/dataform/FieldEditors.h"

#include "core/OptionalValues.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/PropertyValues.h"
#include "core/dataform/DataFormPlan.h"
#include "core/helpers/EnumDataProvider.h"
#include "core/types/EnumDisplayNames.h"
#include "core/types/EnumNames.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/converters/ValueConverter.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSequentialIterable>
#include <QSpinBox>

#include <functional>
#include <limits>
#include <stdexcept>

namespace GUI::DataForm {

namespace {

using DataAnnotations::PropertyValues;

PropertyBinding* bind(QWidget& editor, const FieldEditors::Target& target, PropertyBinding::Show show)
{
    editor.setObjectName(target.PropertyName);
    return new PropertyBinding(editor, target.Item, target.PropertyName, std::move(show));
}

// Spin boxes size themselves to their longest value; in a form they take the row's width instead.
void fillRow(QWidget& editor)
{
    editor.setSizePolicy(QSizePolicy::Expanding, editor.sizePolicy().verticalPolicy());
    editor.setMinimumWidth(60);
}

/// Shows `value` as the current choice of `box`, whose items carry their values as data. A value
/// no item carries is added as an extra item shown by `text`, so that it is kept as it is.
void selectValue(QComboBox& box, const QVariant& value, const QString& text,
                 const std::function<bool(const QVariant&, const QVariant&)>& same)
{
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemData(i, Qt::UserRole + 1).toBool())
            continue; // an extra item of an earlier value
        if (same(box.itemData(i), value)) {
            for (int extra = box.count() - 1; extra >= 0; --extra)
                if (box.itemData(extra, Qt::UserRole + 1).toBool())
                    box.removeItem(extra);
            box.setCurrentIndex(i);
            return;
        }
    }
    for (int extra = box.count() - 1; extra >= 0; --extra)
        if (box.itemData(extra, Qt::UserRole + 1).toBool())
            box.removeItem(extra);
    box.addItem(text, value);
    box.setItemData(box.count() - 1, true, Qt::UserRole + 1);
    box.setCurrentIndex(box.count() - 1);
}

/// A combo box over `values` (each with its text), bound to the target; the operator's choice
/// writes the chosen value, an extra item (a value kept as it was) writes nothing.
QComboBox* choiceEditor(const FieldEditors::Target& target, const QList<std::pair<QVariant, QString>>& values,
                        std::function<QString(const QVariant&)> textOf,
                        std::function<bool(const QVariant&, const QVariant&)> same)
{
    auto* box = new QComboBox;
    for (const auto& [value, text] : values)
        box->addItem(text, value);
    fillRow(*box);
    auto* binding = bind(*box, target, [box, textOf, same](const QVariant& value) {
        selectValue(*box, value, textOf(value), same);
    });
    QObject::connect(box, &QComboBox::activated, binding, [box, binding](int index) {
        if (!box->itemData(index, Qt::UserRole + 1).toBool())
            binding->Write(box->itemData(index));
    });
    return box;
}

std::optional<QMetaEnum> enumerationOf(const FieldEditors::Target& target)
{
    return Helpers::EnumDataProvider::metaEnumOf(target.Underlying);
}

QList<std::pair<QVariant, QString>> enumerationChoices(const QMetaEnum& meta)
{
    QList<std::pair<QVariant, QString>> choices;
    for (const qint32 value : Types::EnumNames::declaredValues(meta))
        choices.append({QVariant(value), Types::EnumDisplayNames::friendlyName(meta, value)});
    return choices;
}

qint32 enumValue(const QVariant& value)
{
    return value.toInt();
}

QWidget* enumEditor(const FieldEditors::Target& target)
{
    const auto meta = enumerationOf(target);
    if (!meta)
        return FieldEditors::makeTextEditor(target);
    const QMetaEnum enumeration = *meta;
    const auto choices = enumerationChoices(enumeration);
    return choiceEditor(
        target, choices,
        [enumeration](const QVariant& value) {
            return value.isValid() ? Types::EnumNames::nameOf(enumeration, enumValue(value)) : QString();
        },
        [](const QVariant& item, const QVariant& value) {
            if (!item.isValid() || !value.isValid())
                return item.isValid() == value.isValid();
            return enumValue(item) == enumValue(value);
        });
}

} // namespace

FieldEditors::Target FieldEditors::TargetOf(QivViewModelBase& item, const QString& propertyName)
{
    const auto property = PropertyValues::property(item, propertyName);
    if (!property)
        throw std::invalid_argument(("No property " + propertyName + " on " + item.metaObject()->className()).toStdString());
    bool nullable = false;
    const QMetaType underlying = DataFormPlan::UnderlyingType(property->metaType(), &nullable);
    return Target{item, propertyName, property->metaType(), underlying, nullable};
}

QWidget* FieldEditors::Create(const Target& target, const FieldPlan& plan)
{
    switch (plan.Editor) {
    case EditorKind::CheckBox:
        return makeCheckBox(target);
    case EditorKind::NumberBox:
        return plan.NullableNumber ? makeNullableNumberEditor(target) : makeNumberEditor(target);
    case EditorKind::TextBox:
        return makeTextEditor(target);
    case EditorKind::TextBlock:
        return makeTextBlock(target);
    case EditorKind::ComboBox:
        return makeEnumEditor(target);
    case EditorKind::NullableComboBox:
        return makeNullableEnumEditor(target);
    case EditorKind::LookupComboBox:
    case EditorKind::NullableLookupComboBox:
        return plan.Lookup ? makeLookupEditor(target, *plan.Lookup) : makeTextEditor(target);
    case EditorKind::PasswordBox:
        return makePasswordEditor(target);
    }
    return makeTextEditor(target);
}

QWidget* FieldEditors::makeNumberEditor(const Target& target)
{
    if (target.Underlying.id() == QMetaType::Double) {
        auto* box = new QDoubleSpinBox;
        box->setDecimals(3);
        box->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
        fillRow(*box);
        auto* binding = bind(*box, target, [box](const QVariant& value) { box->setValue(value.toDouble()); });
        QObject::connect(box, &QDoubleSpinBox::valueChanged, binding, [binding](double value) { binding->Write(value); });
        return box;
    }
    auto* box = new QSpinBox;
    switch (target.Underlying.id()) {
    case QMetaType::UShort:
        box->setRange(0, std::numeric_limits<quint16>::max());
        break;
    case QMetaType::UChar:
        box->setRange(0, std::numeric_limits<quint8>::max());
        break;
    default:
        box->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    }
    fillRow(*box);
    auto* binding = bind(*box, target, [box](const QVariant& value) { box->setValue(value.toInt()); });
    QObject::connect(box, &QSpinBox::valueChanged, binding, [binding](int value) { binding->Write(value); });
    return box;
}

DataField* FieldEditors::PlainField(QivViewModelBase& item, const QString& propertyName, const QString& label)
{
    const int index = item.metaObject()->indexOfProperty(propertyName.toLatin1().constData());
    if (index < 0)
        return nullptr;
    const QMetaProperty meta = item.metaObject()->property(index);
    bool nullable = false;
    const QMetaType type = DataFormPlan::UnderlyingType(meta.metaType(), &nullable);
    FieldPlan plan;
    plan.PropertyName = propertyName;
    switch (type.id()) {
    case QMetaType::Bool:
        plan.Editor = EditorKind::CheckBox;
        break;
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::UShort:
    case QMetaType::UChar:
        plan.Editor = EditorKind::NumberBox;
        plan.NullableNumber = nullable;
        break;
    default:
        if (type.flags() & QMetaType::IsEnumeration)
            plan.Editor = nullable ? EditorKind::NullableComboBox : EditorKind::ComboBox;
        else if (type.id() != QMetaType::QString || !meta.isWritable())
            plan.Editor = EditorKind::TextBlock;
        break;
    }
    try {
        auto field = std::make_unique<DataField>();
        field->SetLabel(label);
        field->setObjectName(propertyName);
        field->SetContent(Create(TargetOf(item, propertyName), plan));
        return field.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

const Converters::ValueConverter* FieldEditors::NullNumberConverter(QMetaType type)
{
    // One converter of each kind serves every form.
    static const Converters::ValueConverter nullInt("GUI::Converters::NullIntConverter");
    static const Converters::ValueConverter nullDouble("GUI::Converters::NullDoubleConverter");
    static const Converters::ValueConverter nullUshort("Converters::NullUshortConverter");
    static const Converters::ValueConverter nullByte("GUI::Converters::NullByteConverter");
    switch (type.id()) {
    case QMetaType::Int:
        return &nullInt;
    case QMetaType::Double:
        return &nullDouble;
    case QMetaType::UShort:
        return &nullUshort;
    case QMetaType::UChar:
        return &nullByte;
    default:
        return nullptr;
    }
}

QWidget* FieldEditors::makeNullableNumberEditor(const Target& target)
{
    const Converters::ValueConverter* converter = NullNumberConverter(target.Underlying);
    if (!converter)
        return makeTextEditor(target);
    auto* edit = new QLineEdit;
    auto* binding = bind(*edit, target, [edit, converter](const QVariant& value) {
        const QVariant shown = converter->Convert(value, Converters::TargetKind::Text);
        edit->setText(shown.isValid() ? PropertyValues::textOf(shown) : QString());
    });
    // Text that is no number of the type writes none.
    QObject::connect(edit, &QLineEdit::textEdited, binding, [binding, converter](const QString& text) {
        binding->Write(converter->ConvertBack(text, Converters::TargetKind::Any));
    });
    return edit;
}

QWidget* FieldEditors::makeCheckBox(const Target& target)
{
    auto* box = new QCheckBox;
    auto* binding = bind(*box, target, [box](const QVariant& value) {
        // None (of an optional flag) shows as neither.
        box->setCheckState(!value.isValid() ? Qt::PartiallyChecked : value.toBool() ? Qt::Checked : Qt::Unchecked);
        if (value.isValid())
            box->setTristate(false);
    });
    QObject::connect(box, &QCheckBox::clicked, binding, [box, binding] {
        // The operator sets or clears the flag; only the item makes it none.
        const bool checked = box->checkState() == Qt::Checked;
        box->setTristate(false);
        box->setChecked(checked);
        binding->Write(checked);
    });
    return box;
}

QWidget* FieldEditors::makeTextEditor(const Target& target)
{
    auto* edit = new QLineEdit;
    auto* binding = bind(*edit, target, [edit](const QVariant& value) { edit->setText(PropertyValues::textOf(value)); });
    // A type whose text form does not convert back (a list, an object) is shown, not edited.
    const QMetaType text = QMetaType::fromType<QString>();
    const bool editable = binding->Property().isWritable()
                          && (target.Underlying == text
                              || (QMetaType::canConvert(text, target.Underlying) && QMetaType::canConvert(target.Underlying, text)
                                  && !QMetaType::canView(target.Underlying, QMetaType::fromType<QSequentialIterable>())));
    edit->setReadOnly(!editable);
    if (editable)
        QObject::connect(edit, &QLineEdit::textEdited, binding, [binding](const QString& text) { binding->Write(text); });
    return edit;
}

QWidget* FieldEditors::makeTextBlock(const Target& target)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bind(*label, target, [label](const QVariant& value) { label->setText(PropertyValues::textOf(value)); });
    return label;
}

QWidget* FieldEditors::makePasswordEditor(const Target& target)
{
    auto* edit = new QLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    auto* binding = bind(*edit, target, [edit](const QVariant& value) { edit->setText(value.toString()); });
    QObject::connect(edit, &QLineEdit::textEdited, binding, [binding](const QString& text) { binding->Write(text); });
    return edit;
}

QWidget* FieldEditors::makeEnumEditor(const Target& target)
{
    return enumEditor(target);
}

QWidget* FieldEditors::makeNullableEnumEditor(const Target& target)
{
    const auto meta = enumerationOf(target);
    if (!meta)
        return makeTextEditor(target);
    const QMetaType type = target.Underlying;
    // The members as values of the enumeration's own type, so that the box shows their display
    // names; `extra` is a value no member has, listed after them so that it shows and is kept.
    auto itemsOf = [meta = *meta, type](const QVariant& extra) {
        QList<DataGrid::SourceItem> items;
        for (const qint32 value : Types::EnumNames::declaredValues(meta))
            items.append({PropertyBinding::ToPropertyType(type, value), nullptr});
        if (extra.isValid())
            items.append({extra, nullptr});
        return std::make_shared<DataGrid::FixedSourceList>(std::move(items));
    };
    auto* box = new Controls::NullableComboBox;
    box->SetItemsSource(itemsOf({}));
    box->SetBindsToEnum(true);
    fillRow(*box);
    auto* binding = bind(*box, target, [box, itemsOf, meta = *meta](const QVariant& value) {
        const bool member = !value.isValid() || Types::EnumNames::isMember(meta, enumValue(value));
        if (!member || box->ItemsSource()->size() != Types::EnumNames::declaredValues(meta).size())
            box->SetItemsSource(itemsOf(member ? QVariant() : value));
        box->SetSelectedValue(value);
    });
    QObject::connect(box, &Controls::NullableComboBox::SelectionChanged, binding,
                     [box, binding] { binding->Write(box->SelectedValue()); });
    return box;
}

QWidget* FieldEditors::makeLookupEditor(const Target& target, const DataAnnotations::LookupChoice& lookup)
{
    std::optional<QMetaEnum> enumeration;
    if (lookup.EnumerationItems)
        enumeration = enumerationOf(target);
    const QString displayPath = lookup.DisplayMemberPath;
    auto textOf = [enumeration, displayPath](const QVariant& choice) -> QString {
        const QVariant value = OptionalValues::Unwrapped(choice);
        if (!value.isValid())
            return QString();
        if (enumeration)
            return Types::EnumDisplayNames::friendlyName(*enumeration, value.toInt());
        if (!displayPath.isEmpty())
            if (QObject* object = PropertyValues::asObject(value))
                if (const auto shown = PropertyValues::read(*object, displayPath))
                    return PropertyValues::textOf(OptionalValues::Unwrapped(*shown));
        return PropertyValues::textOf(value);
    };
    QList<std::pair<QVariant, QString>> choices;
    if (lookup.Nullable)
        choices.append({QVariant(), QString()});
    const QByteArray filter = lookup.FilterPath.toLatin1();
    for (const QVariant& item : lookup.Items) {
        const QVariant value = OptionalValues::Unwrapped(item);
        // The filter is a predicate the item offers: bool Filter(QObject* candidate).
        bool keep = true;
        if (!filter.isEmpty())
            QMetaObject::invokeMethod(&target.Item, filter.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, keep),
                                      Q_ARG(QObject*, PropertyValues::asObject(value)));
        if (keep)
            choices.append({value, textOf(value)});
    }
    return choiceEditor(target, choices, textOf, [](const QVariant& choice, const QVariant& value) {
        if (!choice.isValid() || !value.isValid())
            return choice.isValid() == value.isValid();
        if (QObject* object = PropertyValues::asObject(choice))
            return object == PropertyValues::asObject(value);
        return PropertyValues::sameValue(choice, value) || choice.toString() == value.toString();
    });
}

} // namespace GUI::DataForm
