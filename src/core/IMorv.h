#pragma once
// The configuration root as other parts of the console see it. The root (`Morv`) implements it.
//
// Only the members that callers need so far are here; each later caller adds what it uses. The
// collections are snapshots in configuration order, handed out as configuration objects so that
// generic machinery (the uniqueness rule of the annotations) can look into them by name.

#include "core/IQivViewModelBase.h"

#include <QList>
#include <QMetaType>

namespace ConfigurationObjects {

class IMorv {
public:
    virtual ~IMorv() = default;

    /// Every controller of the configuration, the local one included.
    virtual GUI::ViewModelList Controllers() = 0;
    /// Every event of the configuration.
    virtual GUI::ViewModelList Events() = 0;
    /// Every object that has IPv4 addresses (controllers and devices); each exposes its addresses
    /// as the property `AllIpAddresses`.
    virtual GUI::ViewModelList IPv4Devices() = 0;

    /// The local controller, none when the configuration has none. Its mail-server settings
    /// (`SmtpServer`, `SmtpPort`, `SmtpUserName`, `SmtpPassword`, `FromEmailAddress`) and its
    /// address (`IP`) are read as properties.
    virtual GUI::ViewModelPtr LocalSystem() = 0;
    /// Whether the audio network is CobraNet.
    virtual bool IsCobranet() = 0;

    virtual GUI::ViewModelList AnnouncementClasses() = 0;
    virtual GUI::ViewModelList ZoneGroups() = 0;
    /// Recorded messages, chimes and telephone prompts.
    virtual GUI::ViewModelList Takes() = 0;
    virtual GUI::ViewModelList Chimes() = 0;
    virtual GUI::ViewModelList TelephonePrompts() = 0;
    virtual GUI::ViewModelList EmailLists() = 0;
    /// User groups.
    virtual GUI::ViewModelList GroupList() = 0;
    /// Paging-station logins.
    virtual GUI::ViewModelList MicPasswordList() = 0;
    /// Button/LCD, touch-screen and telephone templates; each exposes its key as `ID`.
    virtual GUI::ViewModelList MicTemplatesM33() = 0;
    virtual GUI::ViewModelList TouchMicTemplates() = 0;
    virtual GUI::ViewModelList TelephoneTemplates() = 0;
    virtual GUI::ViewModelList AlertImages() = 0;
    virtual GUI::ViewModelList AlertImageCategories() = 0;
    /// The `ZoneNumber` of every zone that is not a relay zone, of every device that owns zones,
    /// in device order and zone order: the members of the built-in all-call group.
    virtual QList<qint32> OutputZoneNumbers() = 0;

    /// The lowest number from 1 to 254 that no announcement class other than `cls` uses; 1 when
    /// all are taken.
    virtual qint32 NextAnnouncementClassID(const GUI::QivViewModelBase* cls) = 0;
    /// One more than the largest zone-group ID that is not a built-in one; 1 when there is none.
    virtual qint32 NextZoneGroupID() = 0;
    /// One more than the largest ID among recorded messages, chimes and telephone prompts.
    virtual qint32 NextTakeID() = 0;
    virtual qint32 NextEmailListID() = 0;
    virtual qint32 NextImageID() = 0;
    /// One more than the largest category ID other than the reserved 999.
    virtual qint32 NextAlertImageCategoryID() = 0;
};

} // namespace ConfigurationObjects

Q_DECLARE_METATYPE(ConfigurationObjects::IMorv*)
