/*
 * Reads, writes, copies and describes a panel of icons that share one caption colour. The colour
 * lives in the panel, so setting it also sends the notices of every listed icon. Icons and colour
 * pass through a single binding step, because reading icons can change the colour and the panel's
 * recorded colour has to be applied after them.
 */
#include "config/stations/touch/TouchMicTemplateIconPanel.h"

#include "config/stations/touch/ColorText.h"
#include "config/stations/touch/TouchObjectBinding.h"
#include "config/tools/colours/ColorSerializer.h"
#include "core/ChildListStep.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QLocale>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of a panel; its icons are edited one by one.
const AnnotationRegistration<TouchMicTemplateIconPanel> annotations{AnnotationTable({
    {TouchMicTemplateIconPanel::IconTextColorProperty, {.Display = DisplayAttribute::FromCatalogue("TextColorC")}},
})};

} // namespace

const QColor TouchMicTemplateIconPanel::DefaultIconTextColor = QColor(26, 26, 26, 255);

const GUI::RecordBinding<TouchMicTemplateIconPanel, TouchMicTemplateIconPanel::Record> TouchMicTemplateIconPanel::recordBinding =
    ObjectBinding<TouchMicTemplateIconPanel, Record>(
        GUI::Step(IconsProperty, &TouchMicTemplateIconPanel::parseIcons, &TouchMicTemplateIconPanel::applyIcons));

TouchMicTemplateIconPanel::TouchMicTemplateIconPanel(ITouchMicTemplatePage* page) : TouchMicTemplateObject(page) {}

TouchMicTemplateIconPanel::~TouchMicTemplateIconPanel() = default;

void TouchMicTemplateIconPanel::SetIconTextColor(const QColor& value)
{
    // When the write reports no change, neither the panel nor its icons send a notice.
    if (!m_iconTextColor.Write(value))
        return;
    TrackPropertyChanged(true, IconTextColorProperty);
    // The brush is computed from the colour, so whoever shows it has to be told separately.
    TrackPropertyChanged(false, IconTextBrushProperty);
    // The captions repaint; the icons themselves did not change.
    for (const auto& icon : m_icons) {
        icon->TrackPropertyChanged(false, ActionIcon::IconTextColorProperty);
        icon->TrackPropertyChanged(false, ActionIcon::IconTextBrushProperty);
        icon->TrackPropertyChanged(false, ActionIcon::LabelBrushProperty);
    }
}

QString TouchMicTemplateIconPanel::DisplayString()
{
    return QStringLiteral("Icon Panel %1").arg(ID());
}

QString TouchMicTemplateIconPanel::ActionDescription()
{
    QString text = QStringLiteral("Icons: ");
    for (const auto& icon : m_icons) {
        const auto type = icon->IconType();
        // An icon of a kind not tested here adds no line, so the text can have fewer lines than
        // the panel has icons.
        if (!type) {
            text += QStringLiteral("Undefined\n");
        } else if (*type == Types::IconVisualTypes::GenericWebPage) {
            text += QStringLiteral("Generic Web Page: ") + icon->TargetUrl().value_or(QString()) + u'\n';
        } else if (*type == Types::IconVisualTypes::SecurityCamera) {
            // The number is written in the default locale: 1500 reads "1,500" in US English.
            text += QStringLiteral("Security Camera: ") + icon->TargetUrl().value_or(QString())
                + QStringLiteral(", Refresh Rate: ") + QLocale().toString(icon->RefreshMs()) + u'\n';
        }
    }
    return text;
}

void TouchMicTemplateIconPanel::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void TouchMicTemplateIconPanel::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void TouchMicTemplateIconPanel::parseIcons(const Record& record)
{
    // Only a missing list stops here. An empty one goes on, removes the present icons and still
    // applies the recorded colour.
    if (!record.Icons)
        return;
    // Each icon is listed as soon as it is read: an icon carrying a colour repaints those before it.
    m_icons.Clear();
    for (const auto& iconRecord : *record.Icons) {
        // The recorded icons name their actions: building them makes none.
        auto icon = std::make_shared<ActionIcon>(this, false);
        icon->ParseModel(iconRecord);
        m_icons.Add(icon);
    }
    // Icons that carry a colour set it while they are read; the panel's own colour wins.
    if (const auto color = ColorText::Read(record.IconTextColor, ID(), IconTextColorProperty.Latin1()))
        SetIconTextColor(*color);
}

void TouchMicTemplateIconPanel::applyIcons(Record& record)
{
    GUI::WriteChildren(m_icons, record.Icons, false);
    // Written on every apply, also when the colour is still the default.
    record.IconTextColor = Tools::ColorSerializer::SerializeColor(IconTextColor());
}

std::shared_ptr<TouchMicTemplateObject> TouchMicTemplateIconPanel::Clone(ITouchMicTemplatePage* page)
{
    auto copy = std::make_shared<TouchMicTemplateIconPanel>(page);
    CopyLayoutTo(*copy);
    // The colour goes in before the icons, so the copied icons find it in place when they are
    // added.
    copy->SetIconTextColor(IconTextColor());
    copy->ClearIcons();
    // Each icon is cloned for the new panel, not shared, because an icon reads its caption colour
    // through the panel it was made for.
    for (const auto& icon : m_icons)
        copy->AddIcon(icon->Clone(copy.get()));
    return copy;
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TouchMicTemplateIconPanel.cpp"
