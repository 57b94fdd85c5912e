/*
 * Models an icon of a touch-page icon panel, with a live action behind it, and moves it to and
 * from its record. The icon reaches the system through its panel, page and template, and looks up
 * its action and zone group there. Several values are not its own: the text colour lives in the
 * panel, the zone group in the action's ID list, and the picture and its URL follow from the icon
 * type. LiveAction() also sets the action's type from the icon type, so code that needs a current
 * type must go through that getter rather than the field.
 */
#include "config/stations/touch/ActionIcon.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/touch/ColorText.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/TouchStationActions.h"
#include "config/tools/colours/ColorSerializer.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>

// The pictures are resources of the model library; the macro cannot stand inside a namespace.
static void registerTouchIcons()
{
    Q_INIT_RESOURCE(TouchIcons);
}

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of an icon.
const AnnotationRegistration<ActionIcon> annotations{AnnotationTable({
    {ActionIcon::CaptionProperty, {.Display = DisplayAttribute::FromCatalogue("CaptionC")}},
    {ActionIcon::IconTypeProperty, {.Display = DisplayAttribute::FromCatalogue("IconTypeC")}},
    {ActionIcon::IconTextColorProperty, {.Display = DisplayAttribute::FromCatalogue("TextColorC")}},
    {ActionIcon::TargetUrlProperty, {.Display = DisplayAttribute::FromCatalogue("TargetUrlC")}},
    {ActionIcon::RefreshMsProperty, {.Display = DisplayAttribute::FromCatalogue("RefreshRate")}},
})};


QString picturePath(const std::optional<Types::IconVisualTypes>& type)
{
    // The comma expression registers the pictures during the first call, before a path is handed
    // out, and a function-local static is initialised only once.
    static const bool registered = (registerTouchIcons(), true);
    Q_UNUSED(registered);
    // An unset type equals none of the enumerators, so it falls through to the unused picture.
    if (type == Types::IconVisualTypes::SecurityCamera)
        return QStringLiteral(":/touch-icons/Security Camera Feed Icon.png");
    if (type == Types::IconVisualTypes::GenericWebPage)
        return QStringLiteral(":/touch-icons/Predefined Webpage Icon.png");
    return QStringLiteral(":/touch-icons/Unused Icon.png");
}

/// A record's refresh interval beyond 16 bits is kept at the largest one.
quint16 refreshInterval(qint32 milliseconds)
{
    // The clamp has to come before the cast, which alone would wrap 70000 to 4464; clamped it
    // becomes 65535. A negative interval becomes 0.
    return static_cast<quint16>(std::clamp<qint32>(milliseconds, 0, 0xFFFF));
}

} // namespace

const QColor ActionIcon::LightGray = QColor(211, 211, 211, 255);

// The icon URL and the zone group are only written, since the first follows from the icon type and
// the second is held by the action. The interval is 16 bits wide here and 32 bits in the record,
// hence its two converters.
const GUI::RecordBinding<ActionIcon, ActionIcon::Record> ActionIcon::recordBinding{
    GUI::Step(LiveActionProperty, &ActionIcon::parseAction, &ActionIcon::applyAction),
    GUI::Bind(CaptionProperty, &Record::Caption),
    GUI::Bind(HeightProperty, &Record::Height),
    GUI::Bind(WidthProperty, &Record::Width),
    GUI::Bind(IconTypeProperty, &Record::IconType),
    GUI::ApplyStep(IconUrlProperty, &ActionIcon::applyIconUrl),
    GUI::Bind<quint16>(RefreshMsProperty, &Record::RefreshMs, refreshInterval, [](quint16 value) { return qint32(value); }),
    GUI::Bind(TargetUrlProperty, &Record::TargetUrl),
    GUI::ApplyStep(ZoneGroupProperty, &ActionIcon::applyZoneGroup),
    GUI::Step(IconTextColorProperty, &ActionIcon::parseTextColor, &ActionIcon::applyTextColor),
};

ActionIcon::ActionIcon(IIconPanel* parent, bool createAction) : m_parent(parent)
{
    // Stored directly, without a change notice. ParentSystem() can be used here because m_parent
    // is already set.
    if (createAction)
        m_liveAction = TouchStationActions::Create(ParentSystem());
}

ActionIcon::~ActionIcon() = default;

IMorv* ActionIcon::ParentSystem() const
{
    // Each link may be missing, for instance for an icon without a panel; the result is then null,
    // and callers have to expect that.
    auto* panel = Parent();
    auto* page = panel ? panel->Page() : nullptr;
    auto* parent = page ? page->Parent() : nullptr;
    return parent ? parent->ParentSystem() : nullptr;
}

QBrush ActionIcon::LabelBrush()
{
    // An icon without a type has a grey label, whatever text colour the panel has.
    return m_IconType ? IconTextBrush() : QBrush(LightGray);
}

ActionIcon::ZoneGroupPtr ActionIcon::ZoneGroup()
{
    auto* system = ParentSystem();
    if (!system || !m_liveAction)
        return nullptr;
    const auto& ids = m_liveAction->ZoneGroupIDs();
    // Only the first ID counts: an action with the IDs 4 and 9 shows group 4. An ID that matches
    // no group of the system gives null.
    const qint32 id = ids.isEmpty() ? 0 : ids.at(0);
    for (const auto& group : system->ZoneGroups()) {
        if (group && group->ID() == id)
            return group;
    }
    return nullptr;
}

void ActionIcon::SetZoneGroup(const ZoneGroupPtr& value)
{
    if (value == ZoneGroup())
        return;
    if (m_liveAction) {
        // The list is emptied first, so the action is left with the new group alone, or with none
        // when the value is null.
        m_liveAction->ClearZoneGroupIds();
        if (value)
            m_liveAction->AddZoneGroup(value->ID());
    }
    TrackPropertyChanged(false, ZoneGroupProperty);
}

QString ActionIcon::DisplayString()
{
    auto* panel = Parent();
    return (panel ? panel->DisplayString() : QString()) + QStringLiteral(": Icon ");
}

ActionIcon::ActionPtr ActionIcon::LiveAction()
{
    // Reading the action also corrects its type: Live while the icon has a type, Unused while it
    // has none. Applying to a record takes this path, so the type is up to date by then.
    if (m_liveAction)
        m_liveAction->SetType(m_IconType ? Types::ActionTypes::Live : Types::ActionTypes::Unused);
    return m_liveAction;
}

void ActionIcon::SetLiveAction(const ActionPtr& value)
{
    SetProperty(m_liveAction, value, LiveActionProperty);
}

QImage ActionIcon::IconImage()
{
    // The cache entry is only a flag, and the picture itself is in m_iconImage. Once the entry is
    // dropped, the next call loads the picture for the present icon type.
    if (!HasCachedValue(IconImageProperty)) {
        m_iconImage.load(picturePath(m_IconType));
        SetCachedValue(IconImageProperty, true);
    }
    return m_iconImage;
}

QColor ActionIcon::IconTextColor()
{
    auto* panel = Parent();
    return panel ? panel->IconTextColor() : TouchMicTemplateIconPanel::DefaultIconTextColor;
}

void ActionIcon::SetIconTextColor(const QColor& value)
{
    // The colour is shared through the panel, so setting it on one icon changes it for the panel's
    // other icons too. Without a panel the value is not kept.
    if (auto* panel = Parent())
        panel->SetIconTextColor(value);
}

QBrush ActionIcon::IconTextBrush()
{
    auto* panel = Parent();
    return panel ? panel->IconTextBrush() : QBrush(TouchMicTemplateIconPanel::DefaultIconTextColor);
}

std::optional<QString> ActionIcon::GetIconUrl(const std::optional<Types::IconVisualTypes>& type)
{
    if (!type)
        return QStringLiteral("Unused Icon.png");
    switch (*type) {
    case Types::IconVisualTypes::GenericWebPage:
        return QStringLiteral("Predefined Webpage Icon.png");
    case Types::IconVisualTypes::SecurityCamera:
        return QStringLiteral("Security Camera Feed Icon.png");
    }
    // Reached only by a value that is neither of the two enumerators; the record then gets no URL.
    return std::nullopt;
}

void ActionIcon::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void ActionIcon::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void ActionIcon::parseAction(const Record& record)
{
    // An ID that matches no action leaves the icon without one.
    auto* system = ParentSystem();
    // An ID in the record decides alone, even when it finds nothing. Without an ID the icon keeps
    // the action it has, and a new one is made only if there is none: a record without an ID
    // leaves an icon on action 30 at action 30.
    if (system && record.ActionID)
        SetLiveAction(TouchStationActions::Find(system, *record.ActionID));
    else if (!m_liveAction)
        SetLiveAction(TouchStationActions::Create(system));
}

void ActionIcon::applyAction(Record& record)
{
    // Goes through the getter and not the field, so that the type is set along with the ID.
    const auto action = LiveAction();
    record.ActionID = action ? std::optional<qint32>(action->ID()) : std::nullopt;
}

void ActionIcon::applyIconUrl(Record& record) { record.IconUrl = GetIconUrl(m_IconType); }

void ActionIcon::applyZoneGroup(Record& record)
{
    const auto group = ZoneGroup();
    record.ZoneId = group ? std::optional<qint32>(group->ID()) : std::nullopt;
}

void ActionIcon::parseTextColor(const Record& record)
{
    auto* panel = Parent();
    if (!panel)
        return;
    // The panel's ID is passed to Read, or 0 if the panel is not a touch object. Icons of one
    // panel write to the same colour, so the last one parsed with a readable colour decides it.
    auto* object = dynamic_cast<TouchMicTemplateObject*>(panel);
    if (const auto color = ColorText::Read(record.IconTextColor, object ? object->ID() : 0, IconTextColorProperty.Latin1()))
        panel->SetIconTextColor(*color);
}

void ActionIcon::applyTextColor(Record& record)
{
    record.IconTextColor = Tools::ColorSerializer::SerializeColor(IconTextColor());
}

std::shared_ptr<ActionIcon> ActionIcon::Clone(IIconPanel* parent)
{
    // The copy does not share this icon's action. The text colour is not copied either, as it
    // comes from the panel the copy is placed in.
    auto copy = std::make_shared<ActionIcon>(parent);
    copy->SetCaption(m_Caption);
    copy->SetHeight(m_Height);
    copy->SetIconType(m_IconType);
    copy->SetTargetUrl(m_TargetUrl);
    copy->SetWidth(m_Width);
    copy->SetRefreshMs(m_RefreshMs);
    // The group is looked up in this icon's system and stored in the copy's own action, so the
    // copy must have one by now to keep it.
    copy->SetZoneGroup(ZoneGroup());
    return copy;
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ActionIcon.cpp"
