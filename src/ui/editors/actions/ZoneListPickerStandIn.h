#pragma once
// Until the zone picker of the device editors exists, the action editor's destination row shows
// the action's zones through this small stand-in: the zone numbers as one line of text, kept in
// step with the action. It has the members the action editor uses (EditAction, ZoneNumberString).
// UI thread only.

#include <QWidget>

#include <memory>

class QLabel;

namespace ConfigurationObjects {
class MorvAction;
}

namespace Controls {

class ZoneListPickerStandIn : public QWidget {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    explicit ZoneListPickerStandIn(QWidget* parent = nullptr);
    ~ZoneListPickerStandIn() override;

    const ActionPtr& EditAction() const { return m_action; }
    void SetEditAction(ActionPtr value);
    /// The action's zone numbers joined by ", "; empty without an action.
    QString ZoneNumberString() const;

private:
    void refresh();

    ActionPtr m_action;
    QMetaObject::Connection m_connection;
    QLabel* m_text;
};

} // namespace Controls
