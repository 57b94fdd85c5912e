#pragma once
// One choice of a telephone menu as its template, the root and the telephone page see it: the key a
// caller presses, the prompt that announces the choice, and either an action to run or a submenu.

#include "config/Forward.h"
#include "config/telephone/ITelephoneTemplateNodeOwner.h"
#include "config/interfaces/IMorvTake.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TelephoneTemplateNode.h"

#include <QChar>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone::Templates {

class ITelephoneTemplateNode : public ITelephoneTemplateNodeOwner,
                               public Interfaces::IModelParser<Model::TelephoneTemplateNode>,
                               public virtual GUI::IQivViewModelBase {
public:
    using TakePtr = std::shared_ptr<Interfaces::IMorvTake>;

    /// The key: the character whose code is the digit 0 to 9. A lone node reads none.
    QIV_INTERFACE_PROPERTY(std::optional<QChar>, KeyPress)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// A lone node reads none.
    QIV_INTERFACE_PROPERTY(TakePtr, Prompt)
    virtual bool IsLeaf() = 0;
    virtual std::optional<qint32> ActionID() = 0;
    /// Setting an action removes the children: a node that runs an action has no submenu.
    virtual void SetActionID(const std::optional<qint32>& value) = 0;
    virtual bool PromptForZoneGroup() = 0;
    virtual bool PromptForZone() = 0;
    virtual bool PromptForEvent() = 0;
    virtual bool PromptForAccessCode() = 0;
    virtual std::shared_ptr<MorvAction> SlotAction() = 0;
    /// A new record of the node and its subtree.
    virtual Model::TelephoneTemplateNode GenerateModel() = 0;
    /// Tells the move commands to ask again whether they can run.
    virtual void ReevaluateCommands() = 0;
    virtual GUI::RelayCommand& MoveUpCommand() = 0;
    virtual GUI::RelayCommand& MoveDownCommand() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PromptId)
    /// A copy of the node and its subtree, under the same owner; the copy is in no list.
    virtual NodePtr Clone() = 0;
};

} // namespace ConfigurationObjects::Telephone::Templates
