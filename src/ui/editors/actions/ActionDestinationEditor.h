#pragma once
// The destination-type chooser of one action: CmbDestinationTypes offers the types the action
// allows, in the action's order, and writes the chosen one back. It follows the action's
// "AvailableDestinationTypes" notification; it keeps one connection, to the action it shows.
// UI thread only.

#include "config/Forward.h"

#include <QWidget>

#include <memory>

class QComboBox;

namespace Controls {

class ActionDestinationEditor : public QWidget {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    explicit ActionDestinationEditor(QWidget* parent = nullptr);
    ~ActionDestinationEditor() override;

    const ActionPtr& EditAction() const { return m_action; }
    void SetEditAction(ActionPtr value);

    QComboBox* DestinationTypes() const { return m_types; }
    /// Shows the action's allowed types again and selects its destination type.
    void Refresh();

private:
    void onChosen(int index);

    ActionPtr m_action;
    QMetaObject::Connection m_connection;
    QComboBox* m_types;
    bool m_refreshing = false;
};

} // namespace Controls
