/*
 * Builds the chain of root, template, button, scroll box and item through which the tests look up
 * IDs and actions. Templates, buttons and actions are registered with their owner at once, whereas
 * a box or an item merely knows its parent until the test attaches it. Small converters turn
 * colours and validation results into values that are easy to compare.
 */
#pragma once
// A root with one button/LCD template, and helpers to make its buttons, scroll boxes and the
// actions they name.

#include "config/actions/MorvAction.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/MicM33TextTableEntry.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

namespace MicM33Tests {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Colors;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ConfigurationObjects::MicTemplates::StationM33::MicM33TextTableEntry;

// GoogleTest creates a new fixture object for each test, so IDs and actions do not carry over.
// Derived fixtures may call the helpers in their member initialisers, because the root of this
// base class is constructed before them.
class MicM33Fixture : public ::testing::Test {
protected:
    /// A template listed in the root.
    std::shared_ptr<MicM33Template> addTemplate(qint32 id = 0)
    {
        auto made = std::make_shared<MicM33Template>(root.get());
        // Zero stands for no ID given. The setter is then skipped, and a button later draws its
        // number from the template.
        if (id != 0)
            made->SetID(id);
        root->MicTemplateM33Store.Append(made);
        return made;
    }

    std::shared_ptr<MicM33Button> addButton(const std::shared_ptr<MicM33Template>& owner, qint32 id = 0)
    {
        auto button = std::make_shared<MicM33Button>(owner.get());
        if (id != 0)
            button->SetID(id);
        owner->AddButton(button);
        return button;
    }

    /// A box of the button with one item per text, each starting the action with ID 1.
    static std::shared_ptr<MicM33ScrollBox> box(MicM33Button& button, const QStringList& texts = {})
    {
        // The box gets the button as parent but is not assigned to it. A test that needs the
        // button to have the box must call SetScrollBox itself.
        auto made = std::make_shared<MicM33ScrollBox>(&button);
        for (const auto& text : texts)
            made->AddScrollItem(item(*made, text));
        return made;
    }

    static std::shared_ptr<MicM33ScrollItem> item(MicM33ScrollBox& owner, const QString& text, qint32 actionId = 1)
    {
        // The item is not yet in the box's list, so the caller still has to pass it to
        // AddScrollItem.
        auto made = std::make_shared<MicM33ScrollItem>(&owner);
        made->SetText(text);
        made->SetItemActionID(actionId);
        return made;
    }

    /// An action of the root's.
    std::shared_ptr<MorvAction> addAction(const std::optional<QString>& description, qint32 id = 0)
    {
        auto action = std::make_shared<MorvAction>(root.get(), root.get());
        action->SetDescription(description);
        if (id != 0)
            action->SetID(id);
        root->AddAction(action);
        return action;
    }

    static qint32 number(const ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord& color)
    {
        return color.QivColor();
    }

    static std::optional<ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord> color(qint32 n)
    {
        // Gives no value for a number that is not listed, such as 248.
        return MicM33Colors::GetColor(n);
    }

    static QString failure(const GUI::DataAnnotations::ValidationResultPtr& result)
    {
        // A null result means that validation passed. It becomes an empty string, so tests can
        // compare success and failure messages in the same way.
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

} // namespace MicM33Tests
