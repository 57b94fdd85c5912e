#pragma once
// The dialog choosing one zone group for a zone-group picker of a touch template. The templates
// page fills ZoneGroups and reads SelectedZoneGroup after the primary button closed it; the
// primary button is enabled exactly while a zone group is chosen. UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"

#include <QList>

#include <memory>

class QListWidget;

namespace Controls::MicTemplates {

class ZoneGroupSelectorDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using GroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;

    explicit ZoneGroupSelectorDialog(QWidget* parent = nullptr);
    ~ZoneGroupSelectorDialog() override;

    const GroupPtr& SelectedZoneGroup() const { return m_selected; }
    void SetSelectedZoneGroup(const GroupPtr& value);
    const QList<GroupPtr>& ZoneGroups() const { return m_groups; }
    void SetZoneGroups(QList<GroupPtr> value);
    QListWidget* List() const { return m_list; }

private:
    void selectedZoneGroupChanged();

    GroupPtr m_selected;
    QList<GroupPtr> m_groups;
    QListWidget* m_list;
};

} // namespace Controls::MicTemplates
