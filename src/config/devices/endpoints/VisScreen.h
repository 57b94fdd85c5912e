#pragma once
// One screen of a visual information sign: where it sits on the sign, which sign, zone and display
// number the controller knows it by, and the pages it shows in turn. Numbers and size never set
// read as their defaults and are kept from then on.
//
// The screen also shows one alert image per alert-image category of the system. Its entries are
// completed on every read with one for each category it has none for; entries of categories that
// have gone stay, so that a category removed and restored keeps its image.

#include "config/devices/DeviceAlertImageEntry.h"
#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/endpoints/VisScreenMessage.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/VisScreen.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class VisScreen : public GUI::QivViewModelBase,
                  public Interfaces::IVisScreen,
                  public ConfigurationObjects::Interfaces::IModelParser<Model::VisScreen> {
    Q_OBJECT
    QIV_CHILD_LIST_VIEW_OVERRIDE(ConfigurationObjects::Devices::Interfaces::IVisScreenMessage, VisScreenMessage, VisScreenMessages,
                                 m_messages, {.RestoresInOneChange = true})
    /// The screen's place among the screens of the displays of its sign group; 1 without a group.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, SignID)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, ZoneID)
    /// The screen's place among its own device's screens.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, DisplayID)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Top)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Left)
    QIV_STORED(OVERRIDE, TRACKED, quint32, Width)
    QIV_STORED(OVERRIDE, TRACKED, quint32, Height)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IVisScreenMessage> CurrentlySelectedMessage READ
                   CurrentlySelectedMessage WRITE SetCurrentlySelectedMessage)
    // The messages and the alert-image entries as the validator reads them.
    QIV_DERIVED_ITEMS(VisScreenMessages)
    QIV_DERIVED_ITEMS(AlertImageEntries)
    QIV_COMPUTED(OVERRIDE, QString, VisScreenMessageString)
    /// "Sign: {0}, Zone: {1}, Display: {2}".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using MessagePtr = std::shared_ptr<Interfaces::IVisScreenMessage>;
    using AlertImageIDs = Model::OrderedMap<qint32, qint32>;
    using AlertImageUris = Model::OrderedMap<qint32, std::optional<QString>>;

    /// `owner` is non-owning: the device holds its screens.
    explicit VisScreen(Interfaces::IVisScreenOwner* owner = nullptr);
    VisScreen(Interfaces::IVisScreenOwner* owner, qint32 signID, qint32 zoneID, qint32 displayID);

    Interfaces::IVisScreenOwner* Owner() override { return m_owner; }
    qint32 GetScreenIndex();
    qint32 GetDisplayIndex();

    qint32 NextMessageID() override;

    MessagePtr CurrentlySelectedMessage() override { return m_currentlySelectedMessage; }
    /// View state: raised, never makes the screen dirty.
    void SetCurrentlySelectedMessage(const MessagePtr& value) override;
    GUI::RelayCommand& AddMessageCommand() override;
    GUI::RelayCommand& RemoveMessageCommand() override;
    /// Asks the operator, removes the selected message and selects the one now in its place.
    QCoro::Task<> RemoveSelectedMessageAsync();

    using AlertImageEntryPtr = std::shared_ptr<Interfaces::IDeviceAlertImageEntry>;
    /// One entry per alert-image category of the system, completed on every read (new entries show
    /// no image); entries of categories that have gone stay.
    const GUI::ReadOnlyObservableList<AlertImageEntryPtr>& AlertImageEntries() override;
    /// Sets the image of the first entry for `categoryID`; nothing when there is none.
    void SetAlertImageEntry(qint32 categoryID, std::optional<qint32> imageID);

    /// Every message, then every alert-image entry.
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::VisScreen& record) override;
    void ApplyToModel(Model::VisScreen& record) override;
    /// A copy for the same owner with copies of the messages.
    std::shared_ptr<VisScreen> Clone() { return cloneFor(m_owner); }
    std::shared_ptr<Interfaces::IVisScreen> CloneFor(Interfaces::IVisScreenOwner* owner) override { return cloneFor(owner); }

    /// Messages and alert-image entries take part in the edit: a cancel also cancels theirs.
    void BeginEdit() override;
    void CancelEdit() override;
    /// The message list, beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

private:
    static const GUI::RecordBinding<VisScreen, Model::VisScreen> recordBinding;
    std::shared_ptr<VisScreen> cloneFor(Interfaces::IVisScreenOwner* owner);
    void parseAlertImages(const Model::VisScreen& record);
    void applyAlertImages(Model::VisScreen& record);
    IMorv* parentSystem() const;

    Interfaces::IVisScreenOwner* m_owner;
    MessagePtr m_currentlySelectedMessage;
    GUI::ObservableList<AlertImageEntryPtr> m_alertImageEntries;
    GUI::ReadOnlyObservableList<AlertImageEntryPtr> m_alertImageEntriesView{m_alertImageEntries};
    std::unique_ptr<GUI::RelayCommand> m_addMessageCommand;
    std::unique_ptr<GUI::RelayCommand> m_removeMessageCommand;
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Devices::Interfaces::IVisScreenMessage)
