/*
 * Builds SIP extensions on a fake telephone device and checks how they pick ports, templates and
 * prompts, how they load from and write to a record, and which rule rejects them first. A fresh
 * fixture per test holds a fake system root and one device. Tests fill the root's stores before
 * reading an extension, because several getters choose a missing value on the read itself and
 * leave the extension dirty. Siblings on the same device matter too, since ports, numbers and
 * users are compared between them.
 */
#include "config/actions/MicPassword.h"
#include "config/actions/MorvAction.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/tools/IpLocation.h"
#include "strings/ApplicationStrings.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeTake.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::SipExtension;
using Types::DeviceTypes;
using Types::SipConfigurationModes;

class SipExtensions : public ::testing::Test {
protected:
    // Tests that need a second device add it themselves; this one is in the system before the test
    // body runs.
    void SetUp() override { root->AddDevice(phone); }

    std::shared_ptr<SipExtension> add(bool hasAction = false, bool isLocal = false)
    {
        // The extension gets a raw pointer to its owner, so the fixture's device has to outlive
        // it.
        auto extension = std::make_shared<SipExtension>(phone.get(), hasAction, isLocal);
        phone->AddSipExtension(extension);
        return extension;
    }

    /// A prompting extension that passes every rule: number, user, a template.
    std::shared_ptr<SipExtension> valid(quint64 number)
    {
        // No template is set here. The extension falls back to the first one in the root's store,
        // so a test that expects this extension to pass must call addTemplate first.
        auto extension = add();
        extension->SetExtension(number);
        extension->SetSIPUser(QStringLiteral("user%1").arg(number));
        return extension;
    }

    // Append order matters: an extension without a template takes the first entry of this store.
    void addTemplate(qint32 id)
    {
        root->TelephoneTemplateStore.Append(std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(root.get(), id));
    }

    // The returned pointer lets a test compare a getter's result by identity, or remove the prompt
    // from the library again.
    std::shared_ptr<TestSupport::FakeTake> addPrompt(qint32 id, const char* file)
    {
        auto take = std::make_shared<TestSupport::FakeTake>(id, QString::fromLatin1(file));
        take->File = QString::fromLatin1(file);
        root->TelephonePromptStore.Append(take);
        return take;
    }

    // An empty string stands for "passes every rule", which is how the validation table writes its
    // passing rows.
    static QString failure(SipExtension& extension)
    {
        auto result = SipExtension::ValidateExtension(extension);
        return result ? result->ErrorMessage() : QString();
    }

    // Must stay declared before the device: members are initialised in declaration order, and the
    // device's initialiser calls root.get().
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::FakeDevice> phone =
        std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TelephoneInterface, 7);
};

TEST_F(SipExtensions, PortsAreChosenFromTheDevice)
{
    // SIP ports go up by 1 from 5065 and RTP ports by 6 from 40006. The port is chosen on the
    // read, with the siblings' ports taken into account.
    auto first = add();
    EXPECT_EQ(first->LocalSIPPort(), 5065u);
    EXPECT_EQ(first->LocalRTPPort(), 40006u);
    auto second = add();
    EXPECT_EQ(second->LocalSIPPort(), 5066u);
    EXPECT_EQ(second->LocalRTPPort(), 40012u);

    // Two extensions exist, and 13 more make 15, so the last one holds 5065 + 14 = 5079. The
    // sixteenth would get 5080 by counting, but skips to 5082.
    for (int i = 2; i < 15; ++i)
        add()->LocalSIPPort();
    EXPECT_EQ(phone->SIPExtensions().last()->LocalSIPPort(), 5079u);
    EXPECT_EQ(add()->LocalSIPPort(), 5082u) << "5080 and 5081 are forbidden";
}

TEST_F(SipExtensions, StoredPortsAreKeptOnlyWhileUsable)
{
    struct Case {
        quint32 stored;
        bool sip;
        bool kept;
    };
    // An RTP port is usable when it is 40000 plus a multiple of 6: 40030 is 40000 + 5 * 6 and
    // stays, while 40001 and 40003 fall between steps and 39996 lies below the start. For SIP,
    // 5064 stays although automatic choice starts at 5065, and 5061 and 5080 are replaced.
    const Case cases[] = {
        {5064, true, true},    {5061, true, false},   {5080, true, false},
        {40000, false, true},  {40030, false, true},  {40001, false, false},
        {40003, false, false}, {0, false, false},     {39996, false, false},
        {6, false, false},     {5060, false, false},
    };
    for (const auto& c : cases) {
        auto extension = add();
        if (c.sip)
            extension->SetLocalSIPPort(c.stored);
        else
            extension->SetLocalRTPPort(c.stored);
        // The setter is not what is judged here: an unusable stored port shows up as replaced when
        // the getter is read.
        const auto read = c.sip ? extension->LocalSIPPort() : extension->LocalRTPPort();
        if (c.kept) {
            EXPECT_EQ(read, c.stored) << c.stored;
        } else {
            EXPECT_NE(read, c.stored) << c.stored << " is replaced";
        }
        // A replacement that merely differs from the stored value is not enough; it must itself be
        // a usable port.
        if (!c.sip && !c.kept) {
            EXPECT_TRUE(SipExtension::IsValidRtpPort(*read)) << c.stored << " became " << *read;
        }
        // Leaves the device without siblings for the next row, so a port picked in one row cannot
        // influence the outcome of another.
        phone->RemoveSipExtension(extension);
    }
}

TEST_F(SipExtensions, ARtpPortNearTheTopDoesNotWrapRound)
{
    auto high = add();
    // 4294967290 - 40000 = 4294927290 = 6 * 715821215, so this is a usable step. One step further
    // is 4294967296, which in 32 bits wraps to 0, a port the rules refuse.
    high->SetLocalRTPPort(4294967290u);
    ASSERT_EQ(high->LocalRTPPort(), 4294967290u) << "a step of 6 above 40000";
    auto next = add();
    // The search for a free port has to end with a usable one even though a sibling sits at the
    // very top of the range.
    const auto port = next->LocalRTPPort();
    ASSERT_TRUE(port);
    EXPECT_TRUE(SipExtension::IsValidRtpPort(*port));
    EXPECT_NE(port, high->LocalRTPPort());
}

TEST_F(SipExtensions, AChosenRtpPortIsClearedOnTheOthersAfterwards)
{
    // Choosing a port queues a later pass that clears the same port on sibling extensions. The
    // test changes the siblings between the choice and that pass.
    auto chooser = add();
    auto duplicate = add();
    auto removed = add();
    // Both siblings hold a usable port before the chooser reads its own, so they take the chosen
    // one only through the setters below.
    duplicate->SetLocalRTPPort(40000);
    removed->SetLocalRTPPort(40000);
    const auto chosen = chooser->LocalRTPPort();
    // Before the pass runs, two others come to hold the chosen port; one of them leaves the device.
    duplicate->SetLocalRTPPort(chosen);
    removed->SetLocalRTPPort(chosen);
    // Removing the extension and dropping the test's own reference means the pass must cope with a
    // sibling that left after it was queued.
    phone->RemoveSipExtension(removed);
    removed.reset();
    // Setting the port above also counts as a change. Marking clean afterwards leaves the pass as
    // the one thing that can make the extension dirty again.
    duplicate->MarkClean();
    // The pass runs from the event loop, so nothing is cleared until events are delivered here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(duplicate->IsDirty()) << "cleared through its setter";
    EXPECT_NE(duplicate->LocalRTPPort(), chosen) << "chooses anew on its next read";
    EXPECT_EQ(chooser->LocalRTPPort(), chosen);
}

TEST_F(SipExtensions, TemplateAndActionExcludeEachOther)
{
    // Two templates are stored so that the default, 7, can be told from the 9 that the record asks
    // for later.
    addTemplate(7);
    addTemplate(9);
    auto extension = add();
    // Makes sure that the dirty flag checked below comes from the getter, which stores the default
    // template it picks.
    extension->MarkClean();
    ASSERT_TRUE(extension->Template());
    EXPECT_EQ(extension->TemplateID(), 7) << "the first template";
    EXPECT_TRUE(extension->IsDirty());

    // Turning the action on drops the template, and reading Template() afterwards must not bring
    // the default back. Setting a template ID, even 3, which the store does not hold, turns the
    // action off again.
    extension->SetHasAction(true);
    EXPECT_EQ(extension->TemplateID(), std::nullopt);
    EXPECT_EQ(extension->Template(), nullptr);
    extension->SetTemplateID(3);
    EXPECT_FALSE(extension->HasAction());

    // A record may carry both settings, although an extension cannot hold both. Loading applies
    // the template after the action, so the template wins and the action flag ends up off.
    Model::SipExtension record;
    record.HasAction = true;
    record.TemplateID = 9;
    auto read = add();
    read->ParseModel(record);
    EXPECT_FALSE(read->HasAction()) << "the template is read last";
    EXPECT_EQ(read->TemplateID(), 9);
    EXPECT_EQ(add(false, true)->Template(), nullptr) << "a local extension has no template";
}

TEST_F(SipExtensions, TextsOfTheTemplateAndAction)
{
    addTemplate(7);
    root->TelephoneTemplateStore.at(0)->SetDescription(QStringLiteral("Lobby"));
    auto prompting = add();
    EXPECT_EQ(prompting->ActionPerformed(), "Template: Lobby");
    // The lock takes precedence over the stored template in both texts: "Lobby" no longer appears
    // although the template is still in the store.
    prompting->SetIsLocked(true);
    EXPECT_EQ(prompting->DisplayTemplateString(), "Template based on Mic Password");
    EXPECT_EQ(prompting->ActionPerformed(), "Template: User Template");

    auto direct = add(true);
    EXPECT_TRUE(direct->ActionPerformed().startsWith("Action: "));
    EXPECT_EQ(direct->DisplayTemplateString(), "");
    // Without a number the text keeps its trailing space; the number is appended to a fixed
    // prefix.
    EXPECT_EQ(direct->DisplayString(), "Sip Extension ");
    direct->SetExtension(1234);
    EXPECT_EQ(direct->DisplayString(), "Sip Extension 1234");
}

TEST_F(SipExtensions, ExtensionText)
{
    // Surrounding blanks are trimmed, but a sign or a letter makes the whole text invalid.
    // 18446744073709551615 is the largest 64-bit unsigned value, so one more must give no number
    // instead of wrapping to 0.
    const std::pair<const char*, std::optional<quint64>> cases[] = {
        {"1234", 1234},  {" 42 ", 42},       {"12a", std::nullopt},
        {"-5", std::nullopt}, {"+5", std::nullopt}, {"", std::nullopt},
        {"18446744073709551615", 18446744073709551615ull}, {"18446744073709551616", std::nullopt},
    };
    auto extension = add();
    for (const auto& [text, number] : cases) {
        // Starting each row from 99 shows that refused text clears the number and does not leave
        // the previous one standing.
        extension->SetExtension(99);
        extension->SetExtensionString(QString::fromLatin1(text));
        EXPECT_EQ(extension->Extension(), number) << text;
    }
    extension->SetExtension(std::nullopt);
    EXPECT_EQ(extension->ExtensionString(), "");
}

TEST_F(SipExtensions, AuthorizationIdAndBackupFollowTheSipMode)
{
    auto extension = add();
    extension->SetAuthorizationId(QStringLiteral("auth"));
    for (const auto mode : {SipConfigurationModes::InternalOnly, SipConfigurationModes::ExternalViaExtensions,
                            SipConfigurationModes::ExternalViaTrunking}) {
        // The stored ID is only hidden by the mode, not erased: it is set once, hidden under
        // InternalOnly, and still there when ExternalViaExtensions comes next.
        root->Sip->Mode = mode;
        const bool shown = mode == SipConfigurationModes::ExternalViaExtensions;
        EXPECT_EQ(extension->AuthorizationId(), shown ? std::optional<QString>("auth") : std::nullopt) << int(mode);
        EXPECT_EQ(extension->AuthIdString(), shown ? "auth" : "-");
    }
    extension->SetAuthorizationId(QStringLiteral("   "));
    EXPECT_EQ(extension->AuthorizationId(), std::nullopt);

    // The flag is remembered even while it reads false. Once a backup host is set it reads true
    // without being set again.
    extension->SetIsBackup(true);
    EXPECT_FALSE(extension->IsBackup()) << "no backup proxy";
    root->Sip->BackupProxyLocation->SetHostName(QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(extension->IsBackup());
}

TEST_F(SipExtensions, PromptsOfADirectExtension)
{
    // The talk prompt's default is 9102, so it can be found here. The error prompt's default,
    // 9404, is left out on purpose to check that a missing default yields neither a prompt nor an
    // ID.
    auto ding = addPrompt(9102, "ding.wav");
    addPrompt(9101, "goodbye.wav");
    auto prompting = add();
    EXPECT_EQ(prompting->TalkPrompt(), nullptr);
    EXPECT_EQ(prompting->TalkPromptID(), std::nullopt);

    auto direct = add(true);
    // As with templates, the first read stores the default ID, and that counts as a change to
    // save.
    direct->MarkClean();
    EXPECT_EQ(direct->TalkPrompt(), ding);
    EXPECT_EQ(direct->TalkPromptID(), 9102);
    EXPECT_TRUE(direct->IsDirty());
    EXPECT_EQ(direct->ErrorOccurredPrompt(), nullptr) << "9404 is not in the library";
    EXPECT_EQ(direct->ErrorOccurredPromptID(), std::nullopt);

    // Covers three ways to name a prompt: by a file the library has, by a file it lacks, and by ID
    // alone.
    Model::SipExtension record;
    record.HasAction = true;
    record.GoodbyePrompt = QStringLiteral("ding.wav");
    record.TalkPrompt = QStringLiteral("missing.wav");
    record.ErrorOccurredPromptID = 9101;
    auto read = add(true);
    read->TalkPrompt();  // takes its default first
    read->ParseModel(record);
    EXPECT_EQ(read->GoodbyePromptID(), 9102) << "found by file name";
    EXPECT_EQ(read->ErrorOccurredPromptID(), 9101);
    EXPECT_EQ(read->TalkPromptID(), std::nullopt) << "a file no prompt has clears the ID";
    EXPECT_EQ(read->TalkPrompt(), nullptr) << "and keeps the default out while the file is kept";

    Model::SipExtension written;
    // Writing fills in the file name from the ID, so 9101 comes out as "goodbye.wav", while the
    // unknown file goes back exactly as it was read and without an ID.
    read->ApplyToModel(written);
    EXPECT_EQ(written.GoodbyePrompt, "ding.wav");
    EXPECT_EQ(written.ErrorOccurredPrompt, "goodbye.wav");
    EXPECT_EQ(written.TalkPrompt, "missing.wav");
    EXPECT_EQ(written.TalkPromptID, std::nullopt);
}

// The controller plays a direct extension's prompts by file name and a save replaces its
// configuration: a file the prompt library does not list comes back as read, with the ID read with
// it, until another prompt is chosen.
TEST_F(SipExtensions, APromptFileTheLibraryLacksIsKeptWhileItsIdStands)
{
    // These are the IDs the talk and error prompts default to. With both in the library, a default
    // could slip in if the kept file did not hold it off.
    addPrompt(9102, "ding.wav");
    addPrompt(9404, "error.wav");
    struct Case {
        const char* name;
        std::optional<qint32> id;
    };
    const Case cases[] = {{"no ID, a file no take has", std::nullopt}, {"an ID no take has", 77}};
    // Going through the extension's own prompt table applies the same checks to every prompt it
    // lists. The field entries are pointers to members, so record.*row.IDField picks the field
    // that belongs to the row.
    for (const auto& row : SipExtension::Prompts()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(row.Name) + ": " + c.name);
            Model::SipExtension record;
            record.HasAction = true;
            record.*row.FileNameField = QStringLiteral("from-the-controller.wav");
            record.*row.IDField = c.id;
            auto read = add(true);
            read->ParseModel(record);
            Model::SipExtension once;
            read->ApplyToModel(once);
            EXPECT_EQ(once.*row.FileNameField, QStringLiteral("from-the-controller.wav"));
            EXPECT_EQ(once.*row.IDField, c.id) << "no default took its place";

            const auto chosenTake = addPrompt(5000, "chosen.wav");
            // The kept file name has to be part of what an edit saves: choosing a prompt drops it,
            // and cancelling must bring it back, not just the old ID.
            read->BeginEdit();
            read->setPrompt(row.Prompt, chosenTake);
            read->CancelEdit();
            Model::SipExtension cancelled;
            read->ApplyToModel(cancelled);
            EXPECT_EQ(cancelled.*row.FileNameField, QStringLiteral("from-the-controller.wav"));

            // The same choice outside an edit is final, and the written file name now comes from
            // the chosen prompt.
            read->setPrompt(row.Prompt, chosenTake);
            Model::SipExtension chosen;
            read->ApplyToModel(chosen);
            EXPECT_EQ(chosen.*row.FileNameField, QStringLiteral("chosen.wav"));
            // Each round adds its own "chosen.wav" under ID 5000, so it is taken out again before
            // the next round starts.
            root->TelephonePromptStore.Remove(chosenTake);
        }
    }
}

TEST_F(SipExtensions, RecordRoundTripOfEachKind)
{
    addTemplate(5);
    // These values are set on the system and not on the record, so finding them in the written
    // record shows that they were taken from the system's SIP settings.
    root->Sip->LocalAddress = QStringLiteral("10.0.0.2");
    root->Sip->Domain = QStringLiteral("example.org");
    root->Sip->ProxyLocation->SetHostName(QStringLiteral("pbx"));
    root->Sip->RegistrationTimeout = 600;
    // The pairs are prompting, direct and local. Only the prompting kind gets a lock and a
    // template, because an action or a local extension excludes a template.
    for (const auto& [hasAction, isLocal] : {std::pair{false, false}, {true, false}, {false, true}}) {
        Model::SipExtension record;
        record.ID = 3;
        record.AllowOutgoingCalls = true;
        record.Extension = 200;
        record.HasAction = hasAction;
        record.IsLocal = isLocal;
        record.IsLocked = !hasAction && !isLocal;
        // Both ports are usable, 40030 being 40000 + 5 * 6; otherwise the read would replace them
        // and the round trip would not match.
        record.LocalSipPort = 5070;
        record.LocalRtpPort = 40030;
        record.SipUser = QStringLiteral("u");
        record.SipPassword = QStringLiteral("secret");
        record.TemplateID = !hasAction && !isLocal ? std::optional<qint32>(5) : std::nullopt;
        auto extension = add(hasAction, isLocal);
        extension->ParseModel(record);
        Model::SipExtension back;
        extension->ApplyToModel(back);
        EXPECT_EQ(back.ID, 3);
        EXPECT_EQ(back.Extension, 200u);
        EXPECT_EQ(back.HasAction, hasAction);
        EXPECT_EQ(back.IsLocal, isLocal);
        EXPECT_EQ(back.IsLocked, record.IsLocked);
        EXPECT_EQ(back.LocalSipPort, 5070u);
        EXPECT_EQ(back.LocalRtpPort, 40030u);
        EXPECT_EQ(back.SipUser, "u");
        EXPECT_EQ(back.SipPassword, "secret");
        EXPECT_EQ(back.TemplateID, record.TemplateID);
        // Written for the controller only.
        EXPECT_EQ(back.LocalIp, "10.0.0.2");
        EXPECT_EQ(back.UserDomain, "example.org");
        EXPECT_EQ(back.Proxy, "pbx");
        // The proxy port is never set in this test, so 5060 is the value that applies by default.
        EXPECT_EQ(back.ProxyPort, 5060);
        EXPECT_EQ(back.RegistrationTimeoutSeconds, 600);
        EXPECT_EQ(back.DefinedActionID.has_value(), hasAction);
    }
}

TEST_F(SipExtensions, TheFirstWriteNamesTheActionItMakes)
{
    auto direct = add(true);
    // No action on the device has this ID. The first write makes one, and the record must carry
    // the new action's ID, not the stale 77.
    direct->SetDefinedActionID(77);
    Model::SipExtension record;
    direct->ApplyToModel(record);
    ASSERT_EQ(phone->Actions().size(), 1);
    EXPECT_EQ(record.DefinedActionID, phone->Actions().at(0)->ID()) << "record and device agree";
    EXPECT_EQ(record.EntryCodeRange, "");

    const auto action = phone->Actions().at(0);
    // The range text is built from the action at each write: empty with no code, "5" with a start
    // only, "5-9" once an end is set. Later writes reuse the action, so the device still has one.
    action->SetEntryCode(5);
    direct->ApplyToModel(record);
    EXPECT_EQ(record.EntryCodeRange, "5");
    action->SetEndEntryCode(9);
    direct->ApplyToModel(record);
    EXPECT_EQ(record.EntryCodeRange, "5-9");
    EXPECT_EQ(phone->Actions().size(), 1);
}

TEST_F(SipExtensions, DialOutFlagIsReadAsStoredAndGuardedOnEdits)
{
    // A button that dials a number needs at least one extension that may call out, which is what
    // makes the setter refuse to turn the last one off.
    auto intercom = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::IPEndpointGroup, 8);
    auto button = std::make_shared<ConfigurationObjects::Devices::IntercomButtonAction>(intercom.get(), 1);
    button->SetActionType(Types::IntercomButtonActionType::DialNumber);
    intercom->ButtonActionStore.Append(button);
    root->AddDevice(intercom);

    Model::SipExtension record;
    // Loading must take the stored value as it is, even though no other extension exists yet that
    // could call out.
    record.AllowOutgoingCalls = false;
    auto read = add();
    read->ParseModel(record);
    EXPECT_FALSE(read->AllowOutgoingCalls()) << "loading asks nothing";

    auto only = add();
    // The first extension was loaded with the flag off, so this is the last one allowed to call
    // out and the setter leaves it on. After the other is switched on, the same call succeeds.
    only->SetAllowOutgoingCalls(false);
    EXPECT_TRUE(only->AllowOutgoingCalls()) << "the last extension that may call out while a button dials";
    read->SetAllowOutgoingCalls(true);
    only->SetAllowOutgoingCalls(false);
    EXPECT_FALSE(only->AllowOutgoingCalls());
}

TEST_F(SipExtensions, CancelPutsTheDialOutFlagBackWithoutAsking)
{
    auto intercom = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::IPEndpointGroup, 8);
    auto button = std::make_shared<ConfigurationObjects::Devices::IntercomButtonAction>(intercom.get(), 1);
    button->SetActionType(Types::IntercomButtonActionType::DialNumber);
    intercom->ButtonActionStore.Append(button);
    root->AddDevice(intercom);
    Model::SipExtension record;
    // The flag starts off, and the extension is alone on the device. Restoring it through the
    // guarded setter would be refused, so the cancel has to bypass that guard.
    record.AllowOutgoingCalls = false;
    auto extension = add();
    extension->ParseModel(record);
    extension->BeginEdit();
    extension->SetAllowOutgoingCalls(true);
    extension->CancelEdit();
    EXPECT_FALSE(extension->AllowOutgoingCalls()) << "the kept value was accepted once already";
}

TEST_F(SipExtensions, CancelRestoresTheEditedSettings)
{
    addPrompt(9102, "ding.wav");
    // Both settings are needed for the final checks: outside this mode the authorization ID reads
    // as empty, and without a backup host the backup flag always reads false.
    root->Sip->Mode = SipConfigurationModes::ExternalViaExtensions;
    root->Sip->BackupProxyLocation->SetHostName(QStringLiteral("backup"));
    auto extension = add(true);
    extension->SetSIPUser(QStringLiteral("before"));
    extension->SetLocalSIPPort(5070);
    extension->SetAuthorizationId(QStringLiteral("auth"));
    const auto id = extension->ID();
    // Reading here stores the default 9102 before the edit begins, so it belongs to the state that
    // the cancel restores.
    extension->TalkPrompt();
    extension->BeginEdit();
    extension->SetSIPUser(QStringLiteral("after"));
    extension->SetLocalSIPPort(5071);
    extension->SetTalkPromptID(1);
    // No button dials out in this test, so the setter accepts the change and the cancel has
    // something to undo.
    extension->SetAllowOutgoingCalls(false);
    extension->SetAuthorizationId(QStringLiteral("changed"));
    extension->SetIsBackup(true);
    extension->CancelEdit();
    EXPECT_EQ(extension->SIPUser(), "before");
    EXPECT_EQ(extension->LocalSIPPort(), 5070u);
    EXPECT_EQ(extension->TalkPromptID(), 9102);
    EXPECT_TRUE(extension->AllowOutgoingCalls());
    EXPECT_EQ(extension->AuthorizationId(), "auth");
    EXPECT_FALSE(extension->IsBackup());
    EXPECT_EQ(extension->ID(), id);
}

TEST_F(SipExtensions, ThePasswordIsMaskedAndShownNowhere)
{
    auto extension = add();
    extension->SetSIPPassword(QStringLiteral("s3cr3t"));
    // The masking is declared as an annotation on the property, so the lookup goes by the class's
    // meta-object and the property's name, not by an instance.
    const auto* annotations = GUI::DataAnnotations::AnnotationRegistry::Find(SipExtension::staticMetaObject, QStringLiteral("SIPPassword"));
    ASSERT_NE(annotations, nullptr);
    ASSERT_TRUE(annotations->DataType);
    EXPECT_EQ(annotations->DataType->Type, GUI::DataAnnotations::DataType::Password);
    for (const QString& text : {extension->DisplayString(), extension->ActionPerformed(), extension->DisplayTemplateString()})
        EXPECT_FALSE(text.contains("s3cr3t"));
}

TEST_F(SipExtensions, ValidationRulesInOrder)
{
    using Strings = Types::ApplicationStrings;
    // The table's functions capture this password and the root by reference and change them, so
    // the loop has to reset both for every row.
    auto mic = std::make_shared<ConfigurationObjects::MicPassword>(1, root.get());
    root->MicPasswordStore.Append(mic);
    auto other = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TelephoneInterface, 9);
    other->Name = QStringLiteral("Second phone");
    root->AddDevice(other);
    // Holds number 300 on the second device, which shows that numbers are compared across devices
    // and that the message names the owner.
    auto elsewhere = std::make_shared<SipExtension>(other.get());
    elsewhere->SetExtension(300);
    other->AddSipExtension(elsewhere);

    // Each row starts from two passing extensions, 100 and 101, and breaks one thing. An empty
    // expected text means that the extension still passes, and rows without a mode run as
    // InternalOnly.
    struct Case {
        const char* name;
        std::function<void(SipExtension&, SipExtension& sibling)> setUp;
        QString expected;
        SipConfigurationModes mode = SipConfigurationModes::InternalOnly;
    };
    // Only the first failing rule is reported, so a row must not break an earlier rule by
    // accident. A SIP port shared with a sibling is accepted through a trunk, while a shared RTP
    // port is still refused there. Users are compared with case: "USER100" does not clash with
    // "user100".
    const Case cases[] = {
        {"no number", [](SipExtension& x, SipExtension&) { x.SetExtension(std::nullopt); }, Strings::ttNoExtension()},
        {"no user", [](SipExtension& x, SipExtension&) { x.SetSIPUser(QString()); }, Strings::ttNoSipUser()},
        {"blank user passes", [](SipExtension& x, SipExtension&) { x.SetSIPUser(QStringLiteral("  ")); }, QString()},
        {"no template", [&](SipExtension&, SipExtension&) { root->TelephoneTemplateStore.Clear(); }, Strings::ttNoTemplateLockOrAction()},
        {"password template unlocked",
         [&](SipExtension& x, SipExtension&) {
             addTemplate(999);
             x.SetTemplateID(999);
         },
         Strings::CannotSelectTemplateBasedOnPasswordIfUnlocked()},
        {"same SIP port", [](SipExtension& x, SipExtension& s) { s.SetLocalSIPPort(x.LocalSIPPort()); }, Strings::ttNoUniqueSipPort()},
        {"same SIP port through a trunk", [](SipExtension& x, SipExtension& s) { s.SetLocalSIPPort(x.LocalSIPPort()); }, QString(),
         SipConfigurationModes::ExternalViaTrunking},
        {"same RTP port through a trunk", [](SipExtension& x, SipExtension& s) { s.SetLocalRTPPort(x.LocalRTPPort()); },
         Strings::ttNoUniqueRtpPort(), SipConfigurationModes::ExternalViaTrunking},
        {"local compares no ports",
         [](SipExtension& x, SipExtension& s) {
             // Reading x's port after making it local gives the sibling the same number, and the
             // pair passes because a local extension skips the port comparison.
             x.SetIsLocal(true);
             s.SetLocalSIPPort(x.LocalSIPPort());
         },
         QString()},
        {"same number", [](SipExtension& x, SipExtension& s) { s.SetExtension(x.Extension()); },
         Strings::ttNoUniqueSipExtension() + " " + Strings::ttSipExtensionInUse()},
        {"same user", [](SipExtension& x, SipExtension& s) { s.SetSIPUser(x.SIPUser()); }, Strings::ttSipUserInUse()},
        {"user differs in case", [](SipExtension&, SipExtension& s) { s.SetSIPUser(QStringLiteral("USER100")); }, QString()},
        {"locked without a phone login", [](SipExtension& x, SipExtension&) { x.SetIsLocked(true); },
         Strings::ttLockedExtensionWithNoWayToUnlock()},
        {"locked with a phone login",
         [&](SipExtension& x, SipExtension&) {
             // A locked extension passes here with the password-based template and a password that
             // accepts phone logins; the row above it locks without either and fails.
             addTemplate(999);
             x.SetIsLocked(true);
             x.SetTemplateID(999);
             mic->SetAcceptPhoneLogin(true);
         },
         QString()},
        {"number of another device", [](SipExtension& x, SipExtension&) { x.SetExtension(300); },
         Strings::ttNoUniqueSipExtension() + " " + Strings::ttSipExtensionOwnedBy() + " Second phone"},
        {"direct without a defined action", [](SipExtension& x, SipExtension&) { x.SetHasAction(true); },
         Strings::ttUndefinedExtensionAction()},
    };
    for (const auto& c : cases) {
        // Undoes what the previous row changed: extensions, templates, phone login and mode.
        // Template 4 goes back in because both extensions rely on the default template.
        phone->ClearSipExtensions();
        root->TelephoneTemplateStore.Clear();
        addTemplate(4);
        mic->SetAcceptPhoneLogin(false);
        root->Sip->Mode = c.mode;
        auto extension = valid(100);
        auto sibling = valid(101);
        c.setUp(*extension, *sibling);
        EXPECT_EQ(failure(*extension), c.expected) << c.name;
    }
}

TEST_F(SipExtensions, TheDeviceReportsItsFirstFailingExtension)
{
    addTemplate(4);
    // Extension 100 passes, so the report must move on to 101. The message starts with the failing
    // extension's number, and once that one is repaired there is no message at all.
    valid(100);
    auto bad = valid(101);
    bad->SetSIPUser(std::nullopt);
    EXPECT_EQ(SipExtension::FirstFailure(*phone), "SIP Extension 101: " + Types::ApplicationStrings::ttNoSipUser());
    bad->SetSIPUser(QStringLiteral("ok"));
    EXPECT_EQ(SipExtension::FirstFailure(*phone), std::nullopt);
}

TEST_F(SipExtensions, CloneBelongsToTheNewOwner)
{
    // The second device is built but not added to the system; the copy needs it only as its owner.
    auto other = std::make_shared<TestSupport::FakeDevice>(root.get(), DeviceTypes::TelephoneInterface, 9);
    auto extension = add(true);
    extension->SetExtension(55);
    extension->SetSIPUser(QStringLiteral("u"));
    // The owner comes from the argument and not from the source, while number, user and the action
    // flag are copied.
    auto copy = extension->Clone(other.get());
    EXPECT_EQ(copy->Owner(), other.get());
    EXPECT_EQ(copy->Extension(), 55u);
    EXPECT_EQ(copy->SIPUser(), "u");
    EXPECT_TRUE(copy->HasAction());
    EXPECT_FALSE(copy->IsLocal());
}

} // namespace
