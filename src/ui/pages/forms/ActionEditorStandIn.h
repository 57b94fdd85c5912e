#pragma once
// Stands in for the action editor control until the editor controls bring it: it shows the action
// it is given and raises EditEnded when the operator commits (OK) or cancels.

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;

namespace ConfigurationObjects {
class MorvAction;
}
namespace Repositories {
class IMorvContext;
}

namespace Controls {

class ActionEditor : public QWidget {
    Q_OBJECT

public:
    explicit ActionEditor(QWidget* parent = nullptr);

    const std::shared_ptr<ConfigurationObjects::MorvAction>& EditAction() const { return m_action; }
    /// Begins the action's edit.
    void SetEditAction(std::shared_ptr<ConfigurationObjects::MorvAction> value);
    Repositories::IMorvContext* Context() const { return m_context.data(); }
    void SetContext(Repositories::IMorvContext* value) { m_context = value; }

    /// Ends the action's edit and raises EditEnded.
    void Commit();
    /// Cancels the action's edit and raises EditEnded.
    void Cancel();

signals:
    void EditEnded();

private:
    std::shared_ptr<ConfigurationObjects::MorvAction> m_action;
    QPointer<Repositories::IMorvContext> m_context;
    QLabel* m_caption;
};

} // namespace Controls
