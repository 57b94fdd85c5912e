#pragma once
// A paging-station login: the four-digit password entered at a station or on the telephone, the
// caller IDs that belong to it, its user group and the templates shown after the login.

#include "config/actions/UserGroup.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicPassword.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class MicPassword : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword)
    Q_PROPERTY(QStringList PhoneNumbers READ PhoneNumberTexts)
    Q_PROPERTY(bool AcceptPhoneLogin READ AcceptPhoneLogin WRITE SetAcceptPhoneLogin)
    Q_PROPERTY(std::optional<qint32> UserGroupID READ UserGroupID WRITE SetUserGroupID)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::UserGroup> UserGroup READ UserGroup WRITE SetUserGroup)
    Q_PROPERTY(std::optional<qint32> MicTemplateIDM33 READ MicTemplateIDM33 WRITE SetMicTemplateIDM33)
    Q_PROPERTY(GUI::ViewModelPtr MicTemplateM33 READ MicTemplateM33 WRITE SetMicTemplateM33)
    Q_PROPERTY(std::optional<qint32> TouchMicTemplateID READ TouchMicTemplateID WRITE SetTouchMicTemplateID)
    Q_PROPERTY(GUI::ViewModelPtr TouchMicTemplate READ TouchMicTemplate WRITE SetTouchMicTemplate)
    Q_PROPERTY(std::optional<qint32> PhoneTemplateID READ PhoneTemplateID WRITE SetPhoneTemplateID)
    Q_PROPERTY(GUI::ViewModelPtr PhoneTemplate READ PhoneTemplate WRITE SetPhoneTemplate)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    using UserGroupPtr = std::shared_ptr<ConfigurationObjects::UserGroup>;

    /// `system` is a non-owning back-link: the root owns its logins.
    explicit MicPassword(IMorv* system);
    MicPassword(qint32 id, IMorv* system);

    IMorv* ParentSystem() const { return m_parentSystem; }
    qint32 ID() const { return m_id; }
    void SetID(qint32 value);
    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    /// The stored password; while none is stored, the installation's default login password,
    /// which is then kept.
    QString Password();
    void SetPassword(const std::optional<QString>& value);
    const GUI::ReadOnlyObservableList<QString>& PhoneNumbers() const { return m_phoneNumbersView; }
    QStringList PhoneNumberTexts() const { return m_phoneNumbers.items(); }
    bool AcceptPhoneLogin() const { return m_acceptPhoneLogin; }
    void SetAcceptPhoneLogin(bool value);

    std::optional<qint32> UserGroupID() const { return m_userGroupID; }
    void SetUserGroupID(const std::optional<qint32>& value);
    UserGroupPtr UserGroup() const;
    void SetUserGroup(const UserGroupPtr& group);
    /// The template IDs fall back to the first template of the root's list, which is then kept.
    std::optional<qint32> MicTemplateIDM33();
    void SetMicTemplateIDM33(const std::optional<qint32>& value);
    GUI::ViewModelPtr MicTemplateM33();
    void SetMicTemplateM33(const GUI::ViewModelPtr& value);
    std::optional<qint32> TouchMicTemplateID();
    void SetTouchMicTemplateID(const std::optional<qint32>& value);
    GUI::ViewModelPtr TouchMicTemplate();
    void SetTouchMicTemplate(const GUI::ViewModelPtr& value);
    std::optional<qint32> PhoneTemplateID();
    void SetPhoneTemplateID(const std::optional<qint32>& value);
    GUI::ViewModelPtr PhoneTemplate();
    void SetPhoneTemplate(const GUI::ViewModelPtr& value);

    /// The telephone templates a login may use: all but the one chosen by password (ID 999).
    static bool PhoneTemplatesFilter(const QObject* item);

    void AddPhoneNumber(const QString& text);
    void RemovePhoneNumber(const QString& text);
    /// Throws std::invalid_argument for a negative index; an index past the end changes nothing.
    void ReplacePhoneNumber(qsizetype index, const QString& text);
    void ClearPhoneNumbers();

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    void ParseModel(const Model::MicPassword& m);
    void ApplyToModel(Model::MicPassword& m);

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidatePassword(MicPassword& login);

private:
    using TemplateList = GUI::ViewModelList (IMorv::*)();
    std::optional<qint32> templateID(std::optional<qint32>& field, TemplateList list);
    GUI::ViewModelPtr templateFor(std::optional<qint32>& field, TemplateList list);
    void setTemplateID(std::optional<qint32>& field, const std::optional<qint32>& value, const QString& name, const QString& objectName);

    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<QString> m_description;
    std::optional<QString> m_password;
    GUI::ObservableList<QString> m_phoneNumbers;
    GUI::ReadOnlyObservableList<QString> m_phoneNumbersView{m_phoneNumbers};
    bool m_acceptPhoneLogin = false;
    std::optional<qint32> m_userGroupID;
    std::optional<qint32> m_micTemplateIDM33;
    std::optional<qint32> m_touchMicTemplateID;
    std::optional<qint32> m_phoneTemplateID;
    std::shared_ptr<MicPassword> m_snapshot;
};

} // namespace ConfigurationObjects
