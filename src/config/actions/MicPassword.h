#pragma once
// A paging-station login: the four-digit password entered at a station or on the telephone, the
// caller IDs that belong to it, its user group and the templates shown after the login.

#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IUserGroup.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/Forward.h"
#include "core/ChildListOfValues.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicPassword.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class MicPassword : public GUI::QivViewModelBase,
                    public Interfaces::IMicPassword,
                    public Interfaces::IModelParser<Model::MicPassword> {
    Q_OBJECT
    QIV_VALUE_LIST_OVERRIDE(QString, PhoneNumber, PhoneNumbers, m_phoneNumbers)
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_STORED(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    /// The stored password; while none is stored, the installation's default login password,
    /// which is then kept. Never absent.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Password)
    Q_PROPERTY(QStringList PhoneNumbers READ PhoneNumberTexts)
    QIV_STORED(OVERRIDE, TRACKED, bool, AcceptPhoneLogin)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, UserGroupID, UserGroupProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup> UserGroup READ UserGroup WRITE SetUserGroup)
    /// The template IDs fall back to the first template of the root's list, which is then kept.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, MicTemplateIDM33, MicTemplateM33Property)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template> MicTemplateM33 READ MicTemplateM33 WRITE SetMicTemplateM33)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, TouchMicTemplateID, TouchMicTemplateProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate> TouchMicTemplate READ TouchMicTemplate WRITE SetTouchMicTemplate)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, PhoneTemplateID, PhoneTemplateProperty)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Telephone::ITelephoneTemplate> PhoneTemplate READ PhoneTemplate WRITE SetPhoneTemplate)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using UserGroupPtr = std::shared_ptr<Interfaces::IUserGroup>;
    using M33TemplatePtr = std::shared_ptr<MicTemplates::IMicM33Template>;
    using TouchTemplatePtr = std::shared_ptr<MicTemplates::ITouchMicTemplate>;
    using PhoneTemplatePtr = std::shared_ptr<Telephone::ITelephoneTemplate>;

    /// `system` is a non-owning back-link: the root owns its logins.
    explicit MicPassword(IMorv* system);
    MicPassword(qint32 id, IMorv* system);

    QStringList PhoneNumberTexts() const { return m_phoneNumbers.items(); }

    UserGroupPtr UserGroup() override;
    void SetUserGroup(const UserGroupPtr& group) override;
    M33TemplatePtr MicTemplateM33() override;
    void SetMicTemplateM33(const M33TemplatePtr& value) override;
    TouchTemplatePtr TouchMicTemplate() override;
    void SetTouchMicTemplate(const TouchTemplatePtr& value) override;
    PhoneTemplatePtr PhoneTemplate() override;
    void SetPhoneTemplate(const PhoneTemplatePtr& value) override;

    /// The telephone templates a login may use: all but the one chosen by password (ID 999).
    static bool PhoneTemplatesFilter(const std::shared_ptr<Telephone::ITelephoneTemplate>& item);

    /// Puts `text` where `index` is; throws std::invalid_argument for a negative index, and an
    /// index past the end changes nothing.
    void ReplacePhoneNumber(qsizetype index, const QString& text);
    /// Puts `newNumber` where `oldNumber` first stands; nothing when it is not in the list.
    void ReplacePhoneNumber(const QString& oldNumber, const QString& newNumber) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::MicPassword& m) override;
    void ApplyToModel(Model::MicPassword& m) override;

    /// The phone numbers, beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidatePassword(MicPassword& login);

private:
    static const GUI::RecordBinding<MicPassword, Model::MicPassword> recordBinding;

    IMorv* m_parentSystem;

public:
    QIV_PROPERTY_NAME(PhoneNumbers)
};

} // namespace ConfigurationObjects
