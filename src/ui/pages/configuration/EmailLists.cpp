/*
 * Sets up the generic root-list page for e-mail lists and puts a second grid below it for the
 * addresses of the selected list. listsRow() gives the base page its texts, columns and the
 * lambdas that read, add and remove lists; the constructor then fills the extra area. A selection
 * change binds the address grid to the collection of the newly selected list. The address handlers
 * change only the model and leave the grid alone.
 */
#include "ui/pages/configuration/EmailLists.h"

#include "config/actions/EmailList.h"
#include "config/root/Morv.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::EmailList;
namespace DG = GUI::DataGrid;

RootListPage::Row listsRow()
{
    RootListPage::Row row;
    row.ObjectName = QStringLiteral("EmailLists");
    row.Title = QStringLiteral("E-Mail Lists");
    row.GridName = QStringLiteral("GrdEmailLists");
    row.AddText = QStringLiteral("Add E-Mail List");
    row.RemoveText = QStringLiteral("Remove E-Mail List");
    row.Columns = {RootListPage::TextColumn("ID", "ID"), RootListPage::TextColumn("Description", "Description"), RootListPage::TextColumn("Notify On Fault", "NotifyOnFault")};
    row.Items = [](const RootListPage::RootPtr& root) { return DG::SourceList::Of(root, root->EmailLists()); };
    row.Add = [](RootListPage::Root& root) -> GUI::ViewModelPtr {
        auto list = std::make_shared<EmailList>(&root);
        root.AddEmailList(list);
        return list;
    };
    row.Remove = [](RootListPage::Root& root, const GUI::ViewModelPtr& item) {
        // The page hands over a general view model; an item of another type casts to null and
        // nothing is removed.
        if (auto list = std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IEmailList>(item))
            root.RemoveEmailList(list);
    };
    row.RemoveError = QStringLiteral("Error removing e-mail list");
    // A zero-based position in row.Columns, where 1 is Description; reordering the columns means
    // changing this too.
    row.EditColumnAfterAdd = 1;
    return row;
}

} // namespace

const QString EmailLists::PlaceholderAddress = QStringLiteral("new.address@example.com");

EmailLists::EmailLists(QWidget* parent) : RootListPage(listsRow(), parent), m_addresses(new DG::QivDataGrid(this))
{
    m_addresses->setObjectName(QStringLiteral("GrdEmailAddresses"));
    m_addresses->AddColumn(std::make_unique<DG::QivDataGridTextColumn>(QStringLiteral("Address"), QStringLiteral("Address")));
    m_addresses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_addresses->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExtraArea()->addWidget(new QLabel(QStringLiteral("Addresses:"), this));
    ExtraArea()->addWidget(m_addresses);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add Address"), this);
    auto* remove = new QPushButton(QStringLiteral("Remove Address"), this);
    add->setObjectName(QStringLiteral("btnAddEmailListAddress"));
    remove->setObjectName(QStringLiteral("btnRemoveEmailListAddress"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    ExtraArea()->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { BtnAddEmailListAddress_Click(SelectedList()); });
    // With no address selected the variant converts to a null pointer, which the handler ignores.
    connect(remove, &QPushButton::clicked, this,
            [this] { BtnRemoveEmailListAddress_Click(m_addresses->SelectedItem().Value.value<AddressPtr>()); });
    // Gives the address grid a source from the start. Inside the constructor this call resolves to
    // this class's own override.
    OnSelectionChanged(nullptr);
}

std::shared_ptr<EmailList> EmailLists::SelectedList() const
{
    return std::dynamic_pointer_cast<EmailList>(SelectedItem());
}

void EmailLists::OnSelectionChanged(const GUI::ViewModelPtr&)
{
    // The argument is not used: SelectedList() decides. Without a list an empty source is set, so
    // the addresses of the former selection do not linger.
    if (const auto list = SelectedList())
        m_addresses->SetBaseItemsSource(DG::SourceList::Of(list, list->EmailAddresses()));
    else
        m_addresses->SetBaseItemsSource(DG::FixedSourceList::Of(QList<AddressPtr>{}));
}

void EmailLists::BtnAddEmailListAddress_Click(const std::shared_ptr<EmailList>& list)
{
    if (!list)
        return;
    auto address = std::make_shared<ConfigurationObjects::EmailAddress>();
    address->SetAddress(PlaceholderAddress);
    list->AddEmailAddress(address);
}

void EmailLists::BtnRemoveEmailListAddress_Click(const AddressPtr& address)
{
    // The address comes from one grid and the list from the other, so membership is tested before
    // the model is touched.
    const auto list = SelectedList();
    if (!list || !address || !list->EmailAddresses().contains(address))
        return;
    list->RemoveEmailAddress(address);
}

} // namespace Views::Configuration

#include "moc_EmailLists.cpp"
