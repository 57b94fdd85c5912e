#pragma once
// The e-mail lists of the open configuration (GrdEmailLists) and the addresses of the selected
// one. A new list opens its description cell for editing; addresses are added (with a placeholder
// address for the operator to overwrite) and removed without a question. UI thread only.

#include "config/Forward.h"
#include "config/actions/EmailAddress.h"
#include "core/ObservableList.h"
#include "ui/pages/configuration/RootListPage.h"

namespace Views::Configuration {

class EmailLists : public RootListPage {
    Q_OBJECT

public:
    using AddressPtr = std::shared_ptr<ConfigurationObjects::EmailAddress>;

    /// What a new address holds until the operator types the real one.
    static const QString PlaceholderAddress;

    explicit EmailLists(QWidget* parent = nullptr);

    std::shared_ptr<ConfigurationObjects::EmailList> SelectedList() const;
    /// Adds a placeholder address to `list` (the row button's tag).
    void BtnAddEmailListAddress_Click(const std::shared_ptr<ConfigurationObjects::EmailList>& list);
    /// Removes `address` from the selected list; an address the list does not hold removes nothing.
    void BtnRemoveEmailListAddress_Click(const AddressPtr& address);

    GUI::DataGrid::QivDataGrid* AddressGrid() const { return m_addresses; }

protected:
    void OnSelectionChanged(const GUI::ViewModelPtr& item) override;

private:
    GUI::DataGrid::QivDataGrid* m_addresses;
};

} // namespace Views::Configuration
