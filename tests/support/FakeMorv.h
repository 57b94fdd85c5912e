#pragma once
// A configuration root for tests: it offers the collections of the root interface from plain lists
// the test fills in, and allocates IDs over them the way the root does.

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"

#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace TestSupport {

class FakeMorv : public GUI::QivViewModelBase, public ConfigurationObjects::IMorv {
    Q_OBJECT

public:
    static std::shared_ptr<FakeMorv> Create() { return std::shared_ptr<FakeMorv>(new FakeMorv()); }

    GUI::ViewModelList ControllerList;
    GUI::ViewModelList EventList;
    GUI::ViewModelList IPv4DeviceList;
    GUI::ViewModelPtr LocalController;
    bool Cobranet = false;
    GUI::ViewModelList AnnouncementClassList;
    GUI::ViewModelList ZoneGroupList;
    GUI::ViewModelList TakeList;
    GUI::ViewModelList ChimeList;
    GUI::ViewModelList TelephonePromptList;
    GUI::ViewModelList EmailListList;
    GUI::ViewModelList UserGroupList;
    GUI::ViewModelList LoginList;
    GUI::ViewModelList M33TemplateList;
    GUI::ViewModelList TouchTemplateList;
    GUI::ViewModelList TelephoneTemplateList;
    GUI::ViewModelList AlertImageList;
    GUI::ViewModelList AlertImageCategoryList;
    QList<qint32> ZoneNumbers;

    GUI::ViewModelList Controllers() override { return ControllerList; }
    GUI::ViewModelList Events() override { return EventList; }
    GUI::ViewModelList IPv4Devices() override { return IPv4DeviceList; }
    GUI::ViewModelPtr LocalSystem() override { return LocalController; }
    bool IsCobranet() override { return Cobranet; }
    GUI::ViewModelList AnnouncementClasses() override { return AnnouncementClassList; }
    GUI::ViewModelList ZoneGroups() override { return ZoneGroupList; }
    GUI::ViewModelList Takes() override { return TakeList; }
    GUI::ViewModelList Chimes() override { return ChimeList; }
    GUI::ViewModelList TelephonePrompts() override { return TelephonePromptList; }
    GUI::ViewModelList EmailLists() override { return EmailListList; }
    GUI::ViewModelList GroupList() override { return UserGroupList; }
    GUI::ViewModelList MicPasswordList() override { return LoginList; }
    GUI::ViewModelList MicTemplatesM33() override { return M33TemplateList; }
    GUI::ViewModelList TouchMicTemplates() override { return TouchTemplateList; }
    GUI::ViewModelList TelephoneTemplates() override { return TelephoneTemplateList; }
    GUI::ViewModelList AlertImages() override { return AlertImageList; }
    GUI::ViewModelList AlertImageCategories() override { return AlertImageCategoryList; }
    QList<qint32> OutputZoneNumbers() override { return ZoneNumbers; }

    qint32 NextAnnouncementClassID(const GUI::QivViewModelBase* cls) override
    {
        for (qint32 candidate = 1; candidate <= 254; ++candidate) {
            const bool used = std::any_of(AnnouncementClassList.cbegin(), AnnouncementClassList.cend(), [&](const auto& other) {
                return other.get() != cls && idOf(other) == candidate;
            });
            if (!used)
                return candidate;
        }
        return 1;
    }
    qint32 NextZoneGroupID() override
    {
        qint32 largest = 0;
        for (const auto& group : ZoneGroupList) {
            const qint32 id = idOf(group);
            if (id != 12345 && (id < 65532 || id > 65535))
                largest = std::max(largest, id);
        }
        return largest + 1;
    }
    qint32 NextTakeID() override { return largestId({&TakeList, &ChimeList, &TelephonePromptList}) + 1; }
    qint32 NextEmailListID() override { return largestId({&EmailListList}) + 1; }
    qint32 NextImageID() override { return largestId({&AlertImageList}) + 1; }
    qint32 NextAlertImageCategoryID() override
    {
        qint32 largest = 0;
        for (const auto& category : AlertImageCategoryList) {
            if (const qint32 id = idOf(category); id != 999)
                largest = std::max(largest, id);
        }
        return largest + 1;
    }

    GUI::ViewModelList OwnedObjects() override { return ControllerList + EventList; }
    QString DisplayString() override { return QStringLiteral("Test system"); }

    static qint32 idOf(const GUI::ViewModelPtr& object) { return object ? object->property("ID").toInt() : 0; }

private:
    FakeMorv() = default;

    static qint32 largestId(std::initializer_list<const GUI::ViewModelList*> lists)
    {
        qint32 largest = 0;
        for (const auto* list : lists) {
            for (const auto& object : *list)
                largest = std::max(largest, idOf(object));
        }
        return largest;
    }
};

} // namespace TestSupport
