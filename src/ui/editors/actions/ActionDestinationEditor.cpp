#include "ui/editors/actions/ActionDestinationEditor.h"

#include "config/actions/MorvAction.h"
#include "config/tools/enums/EnumHelper.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Controls {

ActionDestinationEditor::ActionDestinationEditor(QWidget* parent) : QWidget(parent), m_types(new QComboBox(this))
{
    setObjectName(QStringLiteral("Me"));
    m_types->setObjectName(QStringLiteral("CmbDestinationTypes"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_types);
    connect(m_types, &QComboBox::currentIndexChanged, this, &ActionDestinationEditor::onChosen);
}

ActionDestinationEditor::~ActionDestinationEditor() { disconnect(m_connection); }

void ActionDestinationEditor::SetEditAction(ActionPtr value)
{
    disconnect(m_connection);
    m_action = std::move(value);
    if (m_action)
        m_connection = connect(m_action.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("AvailableDestinationTypes"))
                Refresh();
        });
    Refresh();
}

void ActionDestinationEditor::Refresh()
{
    m_refreshing = true;
    m_types->clear();
    if (m_action) {
        const QList<Types::ActionDestinationTypes> available = m_action->AvailableDestinationTypes();
        for (const Types::ActionDestinationTypes type : available)
            m_types->addItem(ConfigurationObjects::Tools::EnumHelper::GetDisplayName(type), static_cast<int>(type));
        const auto current = m_action->DestinationType();
        m_types->setCurrentIndex(current ? m_types->findData(static_cast<int>(*current)) : -1);
    }
    m_refreshing = false;
}

void ActionDestinationEditor::onChosen(int index)
{
    if (m_refreshing || !m_action || index < 0)
        return;
    m_action->SetDestinationType(static_cast<Types::ActionDestinationTypes>(m_types->itemData(index).toInt()));
}

} // namespace Controls

#include "moc_ActionDestinationEditor.cpp"
