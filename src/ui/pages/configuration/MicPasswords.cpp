/*
 * Runs the login page on top of the generic root-list page: loginsRow() describes the grid, and
 * the extra area holds a user-group box and the caller IDs of the selected login. The selection
 * lives in the root, and SelectedLogin() reads it back whenever a handler needs it. The caller-ID
 * buttons queue a coroutine that shows a dialog or question, then looks the login up again and
 * changes the model. The caller-ID list is rebuilt through a subscription to the model, so those
 * handlers do not update it themselves.
 */
#include "ui/pages/configuration/MicPasswords.h"

#include "config/actions/MicPassword.h"
#include "config/interfaces/IUserGroup.h"
#include "config/root/Morv.h"
#include "config/stations/IMicM33Template.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/RelayCommand.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/configuration/CallerIdDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::MicPassword;
using Extensions = ConfigurationObjects::Extensions::AsyncExtensions;
namespace DG = GUI::DataGrid;

// Null for a row whose object is not a MicPassword; the cells of such a row stay empty.
MicPassword* loginOf(const DG::SourceItem& item)
{
    return qobject_cast<MicPassword*>(item.Object);
}

/// A column that shows the display text of one object the login refers to.
template <class Get>
RootListPage::ColumnFactory referenceColumn(const char* header, Get get)
{
    // The factory keeps the bare header pointer, so the text must outlive it, as the string
    // literals passed below do.
    return [header, get] {
        return std::make_unique<DG::QivDataGridTemplateColumn>(QString::fromLatin1(header),
                                                               [get](const DG::SourceItem& item, int role) -> QVariant {
                                                                   auto* login = loginOf(item);
                                                                   // Roles other than the display text get an invalid
                                                                   // variant, which leaves them to the view's defaults.
                                                                   if (!login || role != Qt::DisplayRole)
                                                                       return {};
                                                                   const auto referred = get(*login);
                                                                   // A login that refers to nothing shows an empty
                                                                   // text.
                                                                   return referred ? referred->DisplayString() : QString();
                                                               });
    };
}

RootListPage::Row loginsRow()
{
    RootListPage::Row row;
    row.ObjectName = QStringLiteral("MicPasswords");
    row.Title = QStringLiteral("Mic Passwords");
    row.GridName = QStringLiteral("GrdMicPasswords");
    row.FormName = QStringLiteral("FrmMicPassword");
    row.AddText = QStringLiteral("Add Mic Password");
    row.RemoveText = QStringLiteral("Remove Mic Password");
    // The order is tied to ColUserGroup (1) and ColTemplates (2), by which ApplyContext() hides
    // columns.
    row.Columns = {
        RootListPage::TextColumn("Description", "Description"),
        referenceColumn("User Group", [](MicPassword& login) { return login.UserGroup(); }),
        referenceColumn("Template", [](MicPassword& login) { return login.MicTemplateM33(); }),
    };
    row.Items = [](const RootListPage::RootPtr& root) { return DG::SourceList::Of(root, root->MicPasswordList()); };
    // Selected and Select cast sideways between the login interface and the view-model base, since
    // the page knows only the latter. A null item is passed on to the root as null.
    row.Selected = [](RootListPage::Root& root) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedMicPassword()); };
    row.Select = [](RootListPage::Root& root, const GUI::ViewModelPtr& item) {
        root.SetCurrentlySelectedMicPassword(std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IMicPassword>(item));
    };
    row.SelectedProperty = QStringLiteral("CurrentlySelectedMicPassword");
    // The root's commands add (and select) and remove (after their own question).
    row.Add = [](RootListPage::Root& root) -> GUI::ViewModelPtr {
        // Execute() returns no login, so the new one is found by reading the root's selection
        // right after it.
        root.AddMicPasswordCommand().Execute();
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(root.CurrentlySelectedMicPassword());
    };
    row.Remove = [](RootListPage::Root& root, const GUI::ViewModelPtr&) { root.RemoveMicPasswordCommand().Execute(); };
    // The remove command asks for itself; a question by the page would be a second one.
    row.AskFirst = false;
    return row;
}

} // namespace

const QString MicPasswords::DuplicateCallerId = QStringLiteral("Caller ID must be unique among all Mic Passwords");

MicPasswords::MicPasswords(QWidget* parent)
    : RootListPage(loginsRow(), parent), m_callerIds(new QListWidget(this)), m_userGroup(new QComboBox(this))
{
    m_callerIds->setObjectName(QStringLiteral("LstPhoneNumbers"));
    m_userGroup->setObjectName(QStringLiteral("cmbUserGroup"));
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(QStringLiteral("User Group:"), this));
    groupRow->addWidget(m_userGroup, 1);
    ExtraArea()->addLayout(groupRow);
    ExtraArea()->addWidget(new QLabel(QStringLiteral("Caller IDs:"), this));
    ExtraArea()->addWidget(m_callerIds);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add Caller ID"), this);
    auto* edit = new QPushButton(QStringLiteral("Edit Caller ID"), this);
    auto* remove = new QPushButton(QStringLiteral("Remove Caller ID"), this);
    add->setObjectName(QStringLiteral("btnAddPasswordPhoneNumber"));
    edit->setObjectName(QStringLiteral("btnEditPasswordPhoneNumber"));
    remove->setObjectName(QStringLiteral("btnRemovePasswordPhoneNumber"));
    buttons->addWidget(add);
    buttons->addWidget(edit);
    buttons->addWidget(remove);
    buttons->addStretch();
    ExtraArea()->addLayout(buttons);
    // Read at the moment of the click. No current entry gives an empty text, which the edit and
    // remove handlers take as nothing to do.
    const auto current = [this] { return m_callerIds->currentItem() ? m_callerIds->currentItem()->text() : QString(); };
    connect(add, &QPushButton::clicked, this, [this] { BtnAddPasswordPhoneNumber_Click(); });
    connect(edit, &QPushButton::clicked, this, [this, current] { BtnEditPasswordPhoneNumber_Click(current()); });
    connect(remove, &QPushButton::clicked, this, [this, current] { BtnRemovePasswordPhoneNumber_Click(current()); });
    // activated is emitted for a choice by the user, not for setCurrentIndex(), so
    // fillUserGroups() can refill the box without writing a group back to the login.
    connect(m_userGroup, &QComboBox::activated, this, [this](int index) { CmbUserGroup_SelectionChanged(index); });
}

// Ends the subscription before the members and the child list widget go, so that no late change
// reaches a page half taken down.
MicPasswords::~MicPasswords() { m_callerIdSubscription.Disconnect(); }

void MicPasswords::ApplyContext(ContextPtr context)
{
    // The base must take the context first, because ConfigRoot() and SelectedLogin() below depend
    // on it.
    RootListPage::ApplyContext(std::move(context));
    const RootPtr root = ConfigRoot();
    // No root counts as no sound card, so both columns are hidden then as well.
    const bool soundCard = root && root->SoundcardType() != Types::SoundcardTypes::None;
    Grid()->setColumnHidden(ColUserGroup, !soundCard);
    Grid()->setColumnHidden(ColTemplates, !soundCard);
    fillUserGroups();
    showCallerIds();
}

std::shared_ptr<MicPassword> MicPasswords::SelectedLogin() const
{
    const RootPtr root = ConfigRoot();
    return root ? std::dynamic_pointer_cast<MicPassword>(root->CurrentlySelectedMicPassword()) : nullptr;
}

void MicPasswords::OnSelectionChanged(const GUI::ViewModelPtr&)
{
    fillUserGroups();
    showCallerIds();
}

void MicPasswords::showCallerIds()
{
    // The former subscription is ended first: this method runs again for another login and after
    // each change of the list, and would otherwise listen twice.
    m_callerIdSubscription.Disconnect();
    m_callerIds->clear();
    const auto login = SelectedLogin();
    if (!login)
        return;
    for (const QString& callerId : login->PhoneNumbers().items())
        m_callerIds->addItem(callerId);
    // Reacts once the change is complete and then queues the rebuild. A direct call would clear
    // and replace this very subscription while its own callback is still running.
    m_callerIdSubscription = login->PhoneNumbers().Subscribe(this, [this](const GUI::ListChange<QString>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            QMetaObject::invokeMethod(this, [this] { showCallerIds(); }, Qt::QueuedConnection);
    });
}

void MicPasswords::fillUserGroups()
{
    m_userGroup->clear();
    // Row 0 carries no item data, which is what makes it mean no group in
    // CmbUserGroup_SelectionChanged().
    m_userGroup->addItem(QStringLiteral("None"));
    const RootPtr root = ConfigRoot();
    const auto login = SelectedLogin();
    m_userGroup->setEnabled(login != nullptr);
    if (!root)
        return;
    const auto chosen = login ? login->UserGroup() : nullptr;
    for (const auto& group : root->GroupList().items()) {
        m_userGroup->addItem(group->DisplayString(), QVariant::fromValue(group));
        // The item just added is the last one. With groups A and B and B chosen, the rows are None
        // 0, A 1 and B 2; the count is 3, so row 2 is selected. Without a match the box stays on
        // None.
        if (group == chosen)
            m_userGroup->setCurrentIndex(m_userGroup->count() - 1);
    }
}

void MicPasswords::CmbUserGroup_SelectionChanged(int index)
{
    const auto login = SelectedLogin();
    if (!login || index < 0)
        return;
    // The missing data of row 0 converts to a null group, which is set like any other choice.
    login->SetUserGroup(m_userGroup->itemData(index).value<std::shared_ptr<ConfigurationObjects::Interfaces::IUserGroup>>());
}

std::optional<QString> MicPasswords::CheckCallerId(Root& root, const MicPassword* login, const QString& entered,
                                                   std::optional<qsizetype> replacing, std::optional<QString>& error)
{
    // Cleared first, so that callers can tell the two empty results apart: no error means blank
    // input, an error means a duplicate.
    error.reset();
    const QString text = entered.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const auto& other : root.MicPasswordList().items()) {
        const auto& numbers = other->PhoneNumbers().items();
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // The cast gives the login's address as the interface type, so that it compares with
            // other.get(). Just one position is exempt: with 100 and 200 in one login, editing
            // position 0 to "100 " is trimmed and accepted, while editing it to 200 meets position
            // 1 and is refused.
            const bool edited = replacing && other.get() == static_cast<const ConfigurationObjects::Interfaces::IMicPassword*>(login)
                && i == *replacing;
            if (!edited && numbers[i] == text) {
                error = DuplicateCallerId;
                return std::nullopt;
            }
        }
    }
    return text;
}

void MicPasswords::AddCallerId(const QString& entered)
{
    const RootPtr root = ConfigRoot();
    const auto login = SelectedLogin();
    if (!root || !login)
        return;
    std::optional<QString> error;
    if (const auto text = CheckCallerId(*root, login.get(), entered, std::nullopt, error))
        login->AddPhoneNumber(*text);
    else if (error)
        GUI::Messages::SendError(*error);
}

void MicPasswords::EditCallerId(const QString& callerId, const QString& entered)
{
    const RootPtr root = ConfigRoot();
    const auto login = SelectedLogin();
    if (!root || !login)
        return;
    // The position is looked up now, not when the dialog opened, since the list may have changed
    // meanwhile. An entry that is gone gives -1 and nothing is replaced.
    const qsizetype index = login->PhoneNumbers().indexOf(callerId);
    if (index < 0)
        return;
    std::optional<QString> error;
    if (const auto text = CheckCallerId(*root, login.get(), entered, index, error)) {
        login->ReplacePhoneNumber(index, *text);
        login->TrackPropertyChanged(false, QStringLiteral("PhoneNumbers"));
    } else if (error) {
        GUI::Messages::SendError(*error);
    }
}

void MicPasswords::BtnAddPasswordPhoneNumber_Click()
{
    if (!ConfigRoot() || !SelectedLogin())
        return;
    // Queued so that the click handler returns before the dialog opens. With the page as context
    // object, Qt drops the call if the page is destroyed first.
    QMetaObject::invokeMethod(this, [this] { Extensions::Forget(addCallerIdAsync()); }, Qt::QueuedConnection);
}

void MicPasswords::BtnEditPasswordPhoneNumber_Click(const QString& callerId)
{
    if (!SelectedLogin() || callerId.isEmpty())
        return;
    // The text is captured by value, because the reference passed in need not live until the
    // queued call runs.
    QMetaObject::invokeMethod(this, [this, callerId] { Extensions::Forget(editCallerIdAsync(callerId)); }, Qt::QueuedConnection);
}

void MicPasswords::BtnRemovePasswordPhoneNumber_Click(const QString& callerId)
{
    if (!SelectedLogin() || callerId.isEmpty())
        return;
    QMetaObject::invokeMethod(this, [this, callerId] { Extensions::Forget(removeCallerIdAsync(callerId)); }, Qt::QueuedConnection);
}

QCoro::Task<std::optional<QString>> MicPasswords::askCallerIdAsync(QString initial)
{
    // Held weakly: the window it is modal to may take it down with itself.
    const QPointer<CallerIdDialog> dialog = new CallerIdDialog(window());
    // Deletes the dialog however the coroutine ends, by return or by exception. It is declared
    // after the pointer it refers to and so destroyed before it; if the window already took the
    // dialog, the pointer is null and the delete does nothing.
    const struct Owner {
        const QPointer<CallerIdDialog>& dialog;
        ~Owner() { delete dialog.data(); }
    } owner{dialog};
    dialog->SetText(initial);
    // Prefers the shared dialog host and makes one for this window when there is none. The local
    // pointer keeps the host alive during the wait, as ShowSingleAsync() is given a plain
    // reference.
    std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
    if (!host)
        host = std::make_shared<Platform::ContentDialogHost>(window());
    QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
    const auto result = co_await std::move(shown);
    // The dialog is tested again after the wait, before its text is read, because it may have gone
    // with its window.
    if (result != Platform::ContentDialogResult::Primary || !dialog)
        co_return std::nullopt;
    co_return dialog->Text();
}

QCoro::Task<> MicPasswords::addCallerIdAsync()
{
    // The page can be destroyed while the dialog is open, so after the wait it is reached only
    // through this weak pointer.
    const QPointer<MicPasswords> self(this);
    try {
        QCoro::Task<std::optional<QString>> asked = askCallerIdAsync(QString());
        const auto entered = co_await std::move(asked);
        if (entered && self)
            self->AddCallerId(*entered);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error adding Caller ID number"));
    }
}

// Takes the caller ID by value: a coroutine outlives the call that started it, and the old text is
// needed after the wait to find the entry to replace.
QCoro::Task<> MicPasswords::editCallerIdAsync(QString callerId)
{
    const QPointer<MicPasswords> self(this);
    try {
        QCoro::Task<std::optional<QString>> asked = askCallerIdAsync(callerId);
        const auto entered = co_await std::move(asked);
        if (entered && self)
            self->EditCallerId(callerId, *entered);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing Caller ID #"));
    }
}

QCoro::Task<> MicPasswords::removeCallerIdAsync(QString callerId)
{
    const QPointer<MicPasswords> self(this);
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(callerId);
        const bool yes = co_await std::move(asked);
        if (!yes || !self)
            co_return;
        // Both the page and the selected login are looked up after the answer; without a login
        // nothing is removed.
        if (const auto login = self->SelectedLogin())
            login->RemovePhoneNumber(callerId);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error removing Caller ID #"));
    }
}

} // namespace Views::Configuration

#include "moc_MicPasswords.cpp"
