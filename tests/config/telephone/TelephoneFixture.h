#pragma once
// A root with a telephone-prompt library, telephone-interface actions and helpers that build
// telephone menu templates and their trees.

#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace TelephoneTests {

using ConfigurationObjects::MorvAction;
using ConfigurationObjects::MorvTake;
using ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode;
using ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNodeOwner;
using ConfigurationObjects::Telephone::Templates::TelephonePromptSlot;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode;
using Types::ActionTypes;
using Types::DeviceTypes;
using NodePtr = std::shared_ptr<TelephoneTemplateNode>;
using TemplatePtr = std::shared_ptr<TelephoneTemplate>;

/// The prompts the root's library holds under fixed IDs.
inline constexpr std::initializer_list<qint32> builtInPromptIds{9100, 9101, 9102, 9103, 9104, 9105, 9200, 9201, 9202, 9203,
                                                                9204, 9205, 9206, 9207, 9208, 9300, 9301, 9302, 9303, 9304,
                                                                9305, 9306, 9307, 9308, 9400, 9401, 9402, 9403, 9404};

class TelephoneFixture : public ::testing::Test {
protected:
    TelephoneFixture()
    {
        // The class the telephone interface's actions take while they name none.
        root->TelephoneClass = std::make_shared<TestSupport::FakeAnnouncementClass>(1, 50, QStringLiteral("Telephone"));
        root->AnnouncementClassStore.Append(root->TelephoneClass);
    }

    /// A prompt of the library; its file name is "TAKE<id>.wav" unless given.
    std::shared_ptr<MorvTake> addPrompt(qint32 id, const std::optional<QString>& fileName = std::nullopt)
    {
        auto take = std::make_shared<MorvTake>(root.get(), Types::TakeTypes::TelephonePrompt);
        take->SetID(id);
        take->SetDescription(QStringLiteral("Prompt %1").arg(id));
        take->SetFileName(fileName);
        root->TelephonePromptStore.Append(take);
        return take;
    }
    void addBuiltInPrompts()
    {
        for (qint32 id : builtInPromptIds)
            addPrompt(id);
    }
    std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> prompt(qint32 id)
    {
        for (const auto& take : root->TelephonePromptStore)
            if (take->ID() == id)
                return take;
        return nullptr;
    }
    static QString fileOf(qint32 id) { return MorvTake::CreateFilename(id); }

    /// A template of the root's list.
    TemplatePtr addTemplate(qint32 id = 0)
    {
        auto made = std::make_shared<TelephoneTemplate>(root.get(), id);
        root->TelephoneTemplateStore.Append(made);
        return made;
    }

    /// A node appended to `owner`, with a key digit, a description and optionally a prompt and an action.
    NodePtr addNode(ITelephoneTemplateNodeOwner& owner, std::optional<char16_t> key, const QString& description,
                    std::optional<qint32> promptId = std::nullopt, std::optional<qint32> actionId = std::nullopt)
    {
        auto node = std::make_shared<TelephoneTemplateNode>(root.get(), &owner, actionId);
        if (key)
            node->SetKeyPress(QChar(*key));
        node->SetDescription(description);
        node->SetPromptId(promptId);
        owner.AddTemplateNode(node);
        return node;
    }

    /// The telephone interface device, made on first use.
    std::shared_ptr<TestSupport::FakeDevice> telephoneInterface()
    {
        if (!m_telephone) {
            m_telephone = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TelephoneInterface);
            root->DeviceStore.Append(m_telephone);
        }
        return m_telephone;
    }

    /// An action of the telephone interface with an entry code, as the menus and the dial-out use them.
    std::shared_ptr<MorvAction> telephoneAction(qint32 entryCode, ActionTypes type = ActionTypes::Live,
                                                std::optional<qint32> endEntryCode = std::nullopt)
    {
        auto action = telephoneInterface()->NewAction(entryCode);
        action->SetInputType(DeviceTypes::TelephoneInterface);
        action->SetType(type);
        action->SetEndEntryCode(endEntryCode);
        return action;
    }

    static NodePtr nodeAt(ITelephoneTemplateNodeOwner& owner, qsizetype index)
    {
        return std::dynamic_pointer_cast<TelephoneTemplateNode>(owner.TemplateNodes().at(index));
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();

private:
    std::shared_ptr<TestSupport::FakeDevice> m_telephone;
};

} // namespace TelephoneTests
