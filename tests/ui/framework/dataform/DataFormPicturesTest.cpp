// The data form over the system's real SIP settings, grabbed for a person to look at: the SIP
// configuration (enumerations, host-and-port fields, the standalone extension lists), its inbound
// trunk (group boxes) and one SIP extension with its advanced fields shown; then the same after a
// commit that failed, with the summary.

#include "config/devices/endpoints/SipExtension.h"
#include "config/telephone/SipConfiguration.h"
#include "core/Messages.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/QivDataForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace GUI::DataForm;
using ConfigurationObjects::Devices::SipExtension;
using ConfigurationObjects::Telephone::SipConfiguration;

namespace {

/// What a page gives the standalone extension lists: a caption over the list of extensions.
EditorTemplate extensionList(const QString& caption, bool (*kind)(const SipConfiguration::ExtensionPtr&))
{
    // The caption is copied into the closure because the template runs later, when the form makes
    // the field, and the string passed in may be a temporary that is gone by then.
    return [caption, kind](const GUI::ViewModelPtr& context) -> QWidget* {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(caption));
        auto* list = new QListWidget;
        list->setFixedHeight(52);
        // The cast gives null for a null item or one of another class; the box then comes back
        // with its caption and an empty list instead of failing.
        if (auto sip = std::dynamic_pointer_cast<SipConfiguration>(context))
            for (const auto& extension : sip->Extensions())
                if (kind(extension))
                    list->addItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(extension)->DisplayString());
        layout->addWidget(list);
        return box;
    };
}

// One window with three forms over the real settings, fully loaded and shown by the time a test
// body starts. The constructor works in a fixed order: error handler, settings, templates, layout,
// items, then the screenshot size.
struct SipForms : ::testing::Test {
    // Declared ahead of sip, whose initialiser reads the root built here; members are initialised
    // in the order of declaration.
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::TelephoneInterface, std::nullopt, -1}});
    std::shared_ptr<SipConfiguration> sip = std::dynamic_pointer_cast<SipConfiguration>(site.Root->SipConfiguration());
    std::shared_ptr<SipExtension> prompting;
    QWidget window;
    // The forms are made without a parent. Putting them into the window's layouts hands them to
    // the window, which deletes them with itself.
    QivDataForm* sipForm = new QivDataForm;
    QivDataForm* trunkForm = new QivDataForm;
    QivDataForm* extensionForm = new QivDataForm;
    QStringList errors;
    /// What the SIP forms reported, before the controller's form.
    QStringList sipErrors;

    SipForms()
    {
        // Registered before an item is set, so that what the forms report while making their
        // fields is recorded as well.
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        site.Local->SetIP(QStringLiteral("10.0.0.5"));
        site.Local->AddDiscoveredIpAddress(QStringLiteral("10.0.0.5"));
        auto& phone = *site.Devices.first();
        prompting = std::make_shared<SipExtension>(&phone, false, false);
        prompting->SetExtension(201);
        phone.AddSipExtension(prompting);
        auto direct = std::make_shared<SipExtension>(&phone, true, false);
        direct->SetExtension(202);
        phone.AddSipExtension(direct);
        sip->Proxy()->SetHostName(QStringLiteral("pbx.example.net"));
        sip->BackupProxy()->SetHostName(QStringLiteral("10.1.1.2"));
        sip->SetSipTransportType(Types::SipTransportTypes::Tcp);
        sip->SetUserDomain(QStringLiteral("corp.example.net"));

        sipForm->SetHeader(QStringLiteral("SIP Configuration"));
        // The key is "Property" followed by the property's name. The templates have to be in the
        // map before SetCurrentItem below, because that call makes the fields.
        sipForm->PropertyTemplates().insert("PropertyPromptingSipExtensions",
                                            extensionList("Prompting extensions", &SipConfiguration::IsPromptingSipExtension));
        sipForm->PropertyTemplates().insert("PropertyDirectSipExtensions",
                                            extensionList("Direct extensions", &SipConfiguration::IsDirectSipExtension));
        sipForm->PropertyTemplates().insert("PropertyLocalSipExtensions",
                                            extensionList("Local extensions", &SipConfiguration::IsLocalSipExtension));
        trunkForm->SetHeader(QStringLiteral("Inbound trunk"));
        extensionForm->SetHeader(QStringLiteral("Local controller"));

        auto* layout = new QHBoxLayout(&window);
        auto* left = new QVBoxLayout;
        left->addWidget(sipForm);
        left->addWidget(extensionForm);
        left->addStretch();
        layout->addLayout(left, 1);
        layout->addWidget(trunkForm, 1, Qt::AlignTop);

        sipForm->SetCurrentItem(sip);
        // The form wants a shared pointer. shared_from_this joins the ownership that already
        // exists, while a new shared_ptr made from a raw pointer would delete the trunk a second
        // time.
        trunkForm->SetCurrentItem(std::static_pointer_cast<GUI::QivViewModelBase>(sip->TrunkConfiguration()->Inbound()->shared_from_this()));
        // The copy is independent of the original: messages appended to errors while the
        // controller's form loads do not turn up here.
        sipErrors = errors;
        extensionForm->SetCurrentItem(site.Local);
        // A newly set item starts with its advanced properties hidden, so the toggle has to come
        // after SetCurrentItem.
        extensionForm->ShowAdvancedCommand().Execute();
        window.resize(1180, 1640);
        window.show();
        // Runs the pending show and layout events, so that a later grab finds the widgets in their
        // final places.
        QCoreApplication::processEvents();
    }
};

TEST_F(SipForms, TheSipConfigurationForm)
{
    EXPECT_TRUE(sipErrors.isEmpty()) << sipErrors.join('\n').toStdString();
    // value() returns a null pointer for an unknown name, so this asks that a field was really
    // made for Proxy.
    EXPECT_TRUE(sipForm->DataFields().value("Proxy"));
    EXPECT_FALSE(trunkForm->FieldGroupBoxes().isEmpty());
    EXPECT_TRUE(extensionForm->HasAdvancedProperties());
    EXPECT_EQ(extensionForm->AdvancedButtonText(), "Hide Advanced Properties");
    TestSupport::saveScreenshot(window, "data-form");
}

// Puts unacceptable values into an open edit and commits it. The user domain's message is compared
// word for word; for the rest it is enough that the summary is not empty.
TEST_F(SipForms, AFailedCommitListsTheFailures)
{
    sipForm->BeginEdit();
    sip->SetRegistrationTimeoutSeconds(10);
    sip->SetUserDomain(QStringLiteral("corp@example.net"));
    sip->StunServer()->SetHostName(QStringLiteral("stun.example.net"));
    // 65535 is the highest port number, so 70000 is numeric text that still cannot be a port.
    sip->StunServer()->SetPortString(QStringLiteral("70000"));
    sipForm->CommitEdit();
    // A failed commit must not end the edit, or the operator could no longer correct or cancel it.
    EXPECT_TRUE(sip->IsEditing());
    EXPECT_FALSE(sipForm->ValidationResults().isEmpty());
    EXPECT_EQ(sipForm->DataFields().value("UserDomain")->Errors(), QStringList{"The '@' symbol is prohibited"});
    // The failed commit has just changed which messages are shown; their layout must settle before
    // the picture is taken.
    QCoreApplication::processEvents();
    TestSupport::saveScreenshot(window, "data-form-errors");
}

} // namespace
