#pragma once
// The paging-station logins of the open configuration and the caller IDs of the selected one.
// Add and remove are the root's own commands. A caller ID names one login: the entered text is
// trimmed, an empty one changes nothing, and a text another entry already holds (the edited one
// excepted) is refused. The user-group and template columns show only while a sound card is
// configured. UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "ui/pages/configuration/RootListPage.h"

#include <QCoro/QCoroTask>

#include <optional>

class QComboBox;
class QListWidget;

namespace Views::Configuration {

class MicPasswords : public RootListPage {
    Q_OBJECT

public:
    static constexpr int ColUserGroup = 1;
    static constexpr int ColTemplates = 2;
    /// The refusal of a caller ID another entry already holds.
    static const QString DuplicateCallerId;

    explicit MicPasswords(QWidget* parent = nullptr);
    ~MicPasswords() override;

    void ApplyContext(ContextPtr context) override;

    /// The text a caller-ID entry stores for `entered`, or none (with the refusal in `error`, if
    /// any) when nothing is to change. `replacing` is the position of the edited caller ID of
    /// `login`; none for a new one.
    static std::optional<QString> CheckCallerId(Root& root, const ConfigurationObjects::MicPassword* login,
                                                const QString& entered, std::optional<qsizetype> replacing,
                                                std::optional<QString>& error);
    /// Adds what the caller-ID dialog gave to the selected login, as CheckCallerId allows.
    void AddCallerId(const QString& entered);
    /// Replaces `callerId` of the selected login by what the dialog gave, as CheckCallerId allows.
    void EditCallerId(const QString& callerId, const QString& entered);

    /// Queue the caller-ID dialog (add; edit of `callerId`) or the deletion question (remove).
    void BtnAddPasswordPhoneNumber_Click();
    void BtnEditPasswordPhoneNumber_Click(const QString& callerId);
    void BtnRemovePasswordPhoneNumber_Click(const QString& callerId);
    /// The user group combo box chose `index` (0: none).
    void CmbUserGroup_SelectionChanged(int index);

    std::shared_ptr<ConfigurationObjects::MicPassword> SelectedLogin() const;
    QListWidget* CallerIds() const { return m_callerIds; }
    QComboBox* UserGroups() const { return m_userGroup; }

protected:
    void OnSelectionChanged(const GUI::ViewModelPtr& item) override;

private:
    QCoro::Task<> addCallerIdAsync();
    QCoro::Task<> editCallerIdAsync(QString callerId);
    QCoro::Task<> removeCallerIdAsync(QString callerId);
    /// Shows the caller-ID dialog; the entered text on OK, none otherwise.
    QCoro::Task<std::optional<QString>> askCallerIdAsync(QString initial);
    void showCallerIds();
    void fillUserGroups();

    QListWidget* m_callerIds;
    QComboBox* m_userGroup;
    GUI::ListSubscription m_callerIdSubscription;
};

} // namespace Views::Configuration
