/*
 * Builds one panel with its numbered icons and sizes both for the orientation, which reaches
 * arrange() as a column and a row count.
 */
#include "config/stations/touch/IconPanelPage.h"

#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "strings/ApplicationStrings.h"

#include <QLocale>

namespace ConfigurationObjects::MicTemplates::Touch {

IconPanelPage::~IconPanelPage() = default;

QString IconPanelPage::FriendlyName() const { return Types::ApplicationStrings::ButtonPageIconPanel(); }

QList<TouchMicTemplatePage::ObjectPtr> IconPanelPage::BuildObjects()
{
    auto panel = std::make_shared<TouchMicTemplateIconPanel>(this);
    for (qint32 number = 1; number <= IconCount; ++number) {
        auto icon = std::make_shared<ActionIcon>(panel.get());
        icon->SetCaption(QStringLiteral("Icon ") + QLocale().toString(number));
        panel->AddIcon(icon);
    }
    return {panel};
}

void IconPanelPage::arrange(const QList<ObjectPtr>& objects, qint32 columns, qint32 rows)
{
    // Without a panel among the objects nothing is arranged.
    const auto panel = firstOf<TouchMicTemplateIconPanel>(objects);
    if (!panel)
        return;
    const qint32 m = margin();
    place(*panel, m, m, screenWidth() - 2 * m, screenHeight() - HeaderHeight - 2 * m);
    panel->SetColumnCount(columns);
    panel->SetRowCount(rows);
    // Icon sizes derive from the panel's size, so place() must come first. Integer division drops
    // the remainder: a panel 1003 wide in 8 columns gets icons 125 wide, with 3 left over.
    for (const auto& icon : panel->Icons()) {
        icon->SetWidth(panel->Width() / columns);
        icon->SetHeight(panel->Height() / rows);
    }
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_IconPanelPage.cpp"
