/*
 * Implements a touch-page button whose caption is really the description of an action held by the
 * root. The button stores the action's ID; ButtonAction resolves it on first use, caches the
 * result and watches the action, so that changes there are passed on as changes of the caption and
 * the texts built from it. A record's caption is written into the action its ID names, while the
 * colours are the button's own. A clone gets a cloned action, and an edit session keeps the
 * description apart, since cancelling has to put it back into the action.
 */
#include "config/stations/touch/ActionButton.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IActionOwner.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/stations/touch/ColorText.h"
#include "config/stations/touch/TouchObjectBinding.h"
#include "config/stations/touch/TouchStationActions.h"
#include "config/tools/colours/ColorSerializer.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/types/EnumNames.h"

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {


using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of a button (the fixed button's too); its action is
// edited beside it.
const AnnotationRegistration<ActionButton> annotations{AnnotationTable({
    {ActionButton::CaptionProperty, {.Display = DisplayAttribute::FromCatalogue("CaptionC")}},
    {ActionButton::ConfirmProperty, {.Display = DisplayAttribute::FromCatalogue("Confirm")}},
    {ActionButton::BackgroundColorProperty, {.Display = DisplayAttribute::FromCatalogue("ButtonBackgroundC")}},
    {ActionButton::TextColorProperty, {.Display = DisplayAttribute::FromCatalogue("TextColorC")}},
})};

} // namespace

const QColor ActionButton::DefaultBackgroundColor = QColor(54, 134, 197, 255);
const QColor ActionButton::DefaultTextColor = QColor(255, 255, 255, 255);

// The record's ResultId always carries the action's ID: the override lives only in memory.
template <class Button>
GUI::RecordBinding<Button, ActionButton::Record> ActionButton::ButtonBinding()
{
    // The action row stands before the caption row because parseCaption writes into the action
    // that parseAction selects. Font size and index are only written by this table; it has no
    // parse step for them.
    return ObjectBinding<Button, Record>(GUI::Step(ButtonActionIdProperty, &ActionButton::parseAction, &ActionButton::applyAction),
                                         GUI::Step(CaptionProperty, &ActionButton::parseCaption, &ActionButton::applyCaption),
                                         GUI::Bind(ConfirmProperty, &Record::Confirm),
                                         GUI::ApplyStep("FontSize and Index", &ActionButton::applyLayout),
                                         GUI::Step("colours", &ActionButton::parseColors, &ActionButton::applyColors));
}
// The template's body is in this source file, so the fixed button's version has to be instantiated
// here for other sources to link against it.
template GUI::RecordBinding<FixedActionButton, ActionButton::Record> ActionButton::ButtonBinding<FixedActionButton>();

const GUI::RecordBinding<ActionButton, ActionButton::Record> ActionButton::recordBinding = ButtonBinding<ActionButton>();

ActionButton::ActionButton(ITouchMicTemplatePage* page, bool createAction)
    : TouchMicTemplateObject(page), m_resetColorsCommand([this] { resetColors(); }, [this] { return canResetColors(); })
{
    if (createAction)
        CreateAction();
}

ActionButton::~ActionButton() = default;

void ActionButton::CreateAction()
{
    const auto action = TouchStationActions::Create(ParentSystem());
    // Without a new action the button keeps the ID it had.
    if (!action)
        return;
    SetButtonActionId(action->ID());
    // The watch starts at once, so changes of the action are reported even before ButtonAction is
    // first called; when that call resolves the ID, it replaces this watch with its own.
    WatchAction(action);
}

void ActionButton::WatchAction(const ActionPtr& action)
{
    // At most one action is watched. If the old connection stayed, a button given another action
    // would still report changes of the former one. Disconnecting an empty connection does
    // nothing.
    disconnect(m_actionWatch);
    m_actionWatch = connect(action.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        // The type matters because Caption() turns empty while it is Unused. Only a description
        // change passes true for the caption; the preview and the display string are derived from
        // it and pass false.
        const bool description = name == MorvAction::DescriptionProperty;
        if (!description && name != MorvAction::TypeProperty && name != MorvAction::DisplayStringProperty)
            return;
        TrackPropertyChanged(description, CaptionProperty);
        TrackPropertyChanged(false, PreviewCaptionProperty);
        TrackPropertyChanged(false, DisplayStringProperty);
    });
}

ActionButton::ActionPtr ActionButton::ButtonAction()
{
    if (HasCachedValue(ButtonActionProperty))
        return GetCachedValue<ActionPtr>(ButtonActionProperty);
    // An ID of 0 means no action and is not searched for. A null result is cached as well, so an
    // ID that finds nothing is not looked up again until the cached value is dropped.
    const auto action = m_ButtonActionId == 0 ? nullptr : TouchStationActions::Find(ParentSystem(), m_ButtonActionId);
    // Dropped even when no new action is found, so that a button without an action stops following
    // the old one.
    disconnect(m_actionWatch);
    if (action) {
        WatchAction(action);
        // The picker beside the button supplies the destination.
        if (dynamic_cast<IButtonPage4ZoneGroupPicker*>(Page()))
            action->SetCanChangeDestination(false);
    }
    SetCachedValue(ButtonActionProperty, action);
    return action;
}

QString ActionButton::Caption()
{
    // An Unused action keeps its description, but the button does not show it: with the
    // description "Gate" the caption is empty while the type is Unused, and reads "Gate" again
    // once the type changes.
    const auto action = ButtonAction();
    if (!action || action->Type() == Types::ActionTypes::Unused)
        return QString();
    return action->Description().value_or(QString());
}

void ActionButton::SetCaption(const QString& value)
{
    writeCaption(value);
}

void ActionButton::writeCaption(const std::optional<QString>& value)
{
    const auto action = ButtonAction();
    // An unset description and an empty one count as different here, so writing empty text over an
    // unset description is a change. A button without an action compares as unset.
    if ((action ? action->Description() : std::nullopt) == value)
        return;
    if (action)
        action->SetDescription(value);
    TrackPropertyChanged(true, CaptionProperty);
    TrackPropertyChanged(false, PreviewCaptionProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
}

QString ActionButton::PreviewCaption()
{
    // The replacement works on the returned copy, so the action's description keeps its
    // backslash-n.
    return Caption().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

quint16 ActionButton::ResultId()
{
    if (m_overrideResultId != 0)
        return m_overrideResultId;
    const auto action = ButtonAction();
    // The mask keeps what fits the 16-bit result: action 70000 gives 4464, which is 70000 - 65536.
    return action ? static_cast<quint16>(action->ID() & 0xFFFF) : 0;
}

QColor ActionButton::BackgroundColor() { return m_backgroundColor.Read(); }

void ActionButton::SetBackgroundColor(const QColor& value)
{
    writeColor(m_backgroundColor, value, BackgroundColorProperty, BackgroundBrushProperty);
}

QColor ActionButton::TextColor() { return m_textColor.Read(); }

void ActionButton::SetTextColor(const QColor& value)
{
    writeColor(m_textColor, value, TextColorProperty, TextBrushProperty);
}

void ActionButton::writeColor(ChosenColor& color, const QColor& value, const QString& name, const QString& brush)
{
    // When Write returns false, no notice goes out and the reset command is not refreshed.
    if (!color.Write(value))
        return;
    TrackPropertyChanged(true, name);
    TrackPropertyChanged(false, brush);
    m_resetColorsCommand.RaiseCanExecuteChanged();
}

bool ActionButton::canResetColors()
{
    return !m_backgroundColor.IsDefault() || !m_textColor.IsDefault();
}

void ActionButton::resetColors()
{
    // Both colours are reset before the first notice, so a listener that reads them on that notice
    // does not find one reset and the other still chosen.
    m_backgroundColor.Reset();
    m_textColor.Reset();
    TrackPropertyChanged(true, BackgroundColorProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
    TrackPropertyChanged(false, TextColorProperty);
    TrackPropertyChanged(false, TextBrushProperty);
    m_resetColorsCommand.RaiseCanExecuteChanged();
}

QString ActionButton::ActionDescription()
{
    const auto action = ButtonAction();
    if (!action || action->Type() == Types::ActionTypes::Unused)
        return QString();
    return QStringLiteral("Caption: ") + Caption().trimmed() + QStringLiteral(", Action: ")
        + Types::EnumNames::toName(action->Type()) + QLatin1Char('(') + action->ExtraInfo() + QLatin1Char(')');
}

QString ActionButton::DisplayString()
{
    // The caption is inserted last, so a percent marker in it stays plain text: ID 7 with the
    // caption "50%1" gives "7: 50%1".
    return QStringLiteral("%1: %2").arg(ID()).arg(Caption());
}

void ActionButton::MergeInto(IActionButton& other)
{
    const auto mine = ButtonAction();
    const auto theirs = other.ButtonAction();
    // The other button keeps its own action, which takes over the settings in place, so its
    // ButtonActionId does not change. Confirm below is copied even when one of the actions is
    // missing.
    if (mine && theirs)
        theirs->MergeFrom(*mine);
    if (auto* button = dynamic_cast<ActionButton*>(&other))
        button->SetConfirm(m_Confirm);
}

void ActionButton::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void ActionButton::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void ActionButton::parseAction(const Record& record) { SetButtonActionId(record.ActionID); }

void ActionButton::applyAction(Record& record)
{
    // Without a resolved action the three fields keep what the record already holds.
    if (const auto action = ButtonAction()) {
        record.ActionID = action->ID();
        record.ActionType = Types::EnumNames::toName(action->Type());
        record.ResultId = action->ID();
    }
}

void ActionButton::parseCaption(const Record& record) { writeCaption(record.Caption); }

// Saves the caption as shown, so an Unused action gives an empty text whatever its description is.
void ActionButton::applyCaption(Record& record) { record.Caption = Caption(); }

void ActionButton::applyLayout(Record& record)
{
    record.FontSize = FontSize();
    record.Index = Index();
}

void ActionButton::parseColors(const Record& record)
{
    // Each colour is read by itself; where Read yields nothing, the button keeps the colour it
    // has.
    if (const auto color = ColorText::Read(record.BackgroundColor, ID(), BackgroundColorProperty.Latin1()))
        SetBackgroundColor(*color);
    if (const auto color = ColorText::Read(record.TextColor, ID(), TextColorProperty.Latin1()))
        SetTextColor(*color);
}

void ActionButton::applyColors(Record& record)
{
    record.BackgroundColor = Tools::ColorSerializer::SerializeColor(BackgroundColor());
    record.TextColor = Tools::ColorSerializer::SerializeColor(TextColor());
}

std::shared_ptr<TouchMicTemplateObject> ActionButton::Clone(ITouchMicTemplatePage* page)
{
    // Passing false matters: an action made by the constructor would be replaced at once by the
    // cloned one.
    return CloneInto(std::make_shared<ActionButton>(page, false));
}

std::shared_ptr<TouchMicTemplateObject> ActionButton::CloneInto(const std::shared_ptr<ActionButton>& copy)
{
    qint32 copiedActionId = 0;
    if (const auto action = ButtonAction()) {
        const auto copiedAction = action->Clone();
        // The copy draws its own ID once it is in the root's list.
        if (auto* root = dynamic_cast<Interfaces::IActionOwner*>(ParentSystem()))
            root->AddAction(copiedAction);
        // Taken only after AddAction, because the copy has no number of its own before that. It
        // stays 0 when this button has no action.
        copiedActionId = copiedAction->ID();
    }
    copy->SetBackgroundColor(BackgroundColor());
    copy->SetTextColor(TextColor());
    // Only the ID is handed over; the copy resolves it and starts its watch at its first
    // ButtonAction() call.
    copy->SetButtonActionId(copiedActionId);
    CopyLayoutTo(*copy);
    return copy;
}

QList<QMetaProperty> ActionButton::EditedProperties() const
{
    auto properties = TouchMicTemplateObject::EditedProperties();
    // Kept as a property, the caption would come back through Caption(), which turns an unset
    // description into empty text.
    properties.removeIf([](const QMetaProperty& property) { return QLatin1String(property.name()) == CaptionProperty; });
    return properties;
}

void ActionButton::BeginEdit()
{
    // The outer optional tells whether an edit is open, the inner one whether the action had a
    // description. A second BeginEdit therefore keeps the first text, even when that text was
    // unset.
    if (!m_descriptionAtEdit) {
        const auto action = ButtonAction();
        m_descriptionAtEdit = action ? action->Description() : std::nullopt;
    }
    TouchMicTemplateObject::BeginEdit();
}

void ActionButton::CancelEdit()
{
    // The base class goes first, so the description is written to the action the button has after
    // that step. With "Gate" at BeginEdit and "Door" typed since, the action reads "Gate" again.
    // The exchange also closes the edit, so a second cancel writes nothing.
    TouchMicTemplateObject::CancelEdit();
    if (const auto description = std::exchange(m_descriptionAtEdit, std::nullopt))
        writeCaption(*description);
}

void ActionButton::EndEdit()
{
    TouchMicTemplateObject::EndEdit();
    // Forgetting the kept text makes the edit final and lets the next BeginEdit take a new one.
    m_descriptionAtEdit.reset();
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ActionButton.cpp"
