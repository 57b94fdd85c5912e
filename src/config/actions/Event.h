#pragma once
// A named, numbered list of configured actions that the controller runs together when the event
// is started: by an action, an intercom button or the operator at the paging console.

#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/Event.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class Event : public GUI::QivViewModelBase,
              public Interfaces::IEvent,
              public Interfaces::IActionOwner,
              public Interfaces::IImageOwner,
              public Interfaces::IModelParser<Model::Event> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// The local controller's address; 127.0.0.1 without one.
    QIV_COMPUTED(OVERRIDE, QString, HostAbsoluteAddress)
    /// Allocates the next event number on the first read while unset.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DefaultShortIdentifierColorProperty, DisplayStringProperty)
    /// Never absent: an absent description is stored as the empty text when read.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Description, DefaultShortIdentifierColorProperty, DefaultShortIdentifierProperty, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, ShowOnPagingConsole)
    QIV_STORED(OVERRIDE, TRACKED, bool, RequiresAcknowledgement)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::MorvAction>, CurrentlySelectedAction)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::MorvAction>> Actions READ ActionItems)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    Q_PROPERTY(std::optional<QString> FileName READ FileName WRITE SetFileName)
    QIV_STORED(OVERRIDE, UNTRACKED, bool, IsLoading, ImageSourceProperty)
    Q_PROPERTY(QImage ImageSource READ ImageSource WRITE SetImageSource)
    /// One character that tells this event apart from the others: the first letter of its rarest
    /// word among all event names; "?" without a word.
    QIV_COMPUTED(OVERRIDE, QString, DefaultShortIdentifier)
    QIV_COMPUTED(OVERRIDE, QColor, DefaultShortIdentifierColor)

public:
    using ActionPtr = std::shared_ptr<MorvAction>;

    static const QString ImageRootRelative;

    /// `system` is a non-owning back-link: the root owns its events.
    explicit Event(IMorv* system);

    const GUI::ReadOnlyObservableList<qint32>& ActionIDs() override { return m_actionIDsView; }
    /// The event's actions that the root knows, in running order; brought in line with the IDs
    /// on every read.
    const GUI::ReadOnlyObservableList<ActionPtr>& Actions() override;
    QList<ActionPtr> ActionItems() { return Actions().items(); }
    std::optional<QString> FileName() override { return m_fileName; }
    /// A new file forgets the loaded picture.
    void SetFileName(const std::optional<QString>& value) override;
    QImage ImageSource() override { return m_imageSource; }
    void SetImageSource(const QImage& value) override;
    QCoro::Task<void> LoadImageBytesAsync(QByteArray bytes) override;

    void BuildActionSlots() override {}
    void AddAction(const ActionPtr& action) override;
    void RemoveAction(const ActionPtr& action) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Event& m) override;
    void ApplyToModel(Model::Event& m) override;

    /// The action IDs, beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;
    /// Actions that start this event follow it to the number the edit gave it.
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateEvent(Event& event);

private:
    static const GUI::RecordBinding<Event, Model::Event> recordBinding;
    void parseActionIDs(const Model::Event& m);
    void applyActionIDs(Model::Event& m);
    QList<qint32> actionIDs() const { return m_actionIDs.items(); }
    void replaceActionIDs(const QList<qint32>& ids);
    Interfaces::IActionOwner* rootOwner() const;

    IMorv* m_parentSystem;
    std::optional<QString> m_fileName;
    QImage m_imageSource;
    GUI::ObservableList<qint32> m_actionIDs;
    GUI::ReadOnlyObservableList<qint32> m_actionIDsView{m_actionIDs};
    GUI::ObservableList<ActionPtr> m_actions;
    GUI::ReadOnlyObservableList<ActionPtr> m_actionsView{m_actions};

public:
    QIV_PROPERTY_NAME(Actions)
};

} // namespace ConfigurationObjects
