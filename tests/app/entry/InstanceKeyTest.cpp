// The instance key of an activation: the table of 15.101's cases, the GUID notations, and the
// controller's identifier fetched from the test controller.

#include "app/entry/ControllerUidFetch.h"
#include "app/entry/InstanceKey.h"
#include "app/entry/UriTarget.h"
#include "model/records/Morv.h"

#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Shell::Activation;
using Shell::InstanceKey;
using Shell::UriTarget;
using Kind = Shell::Activation::Kind;

// The key expected both for activations that name no system and for those whose look-up throws.
const QString Primary = QStringLiteral("primary");
// The one GUID that scripted answers and served records carry. Expected keys are formed from it
// with `UriTarget::Canonical`, so a test compares canonical text and not the notation it fed in.
const QUuid Stored = QUuid::fromString(QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));

/// A fetch that answers as told and records the addresses it was asked for.
struct ScriptedFetch {
    // No value stands for a record without a GUID and `QUuid()` for one whose GUID is null; the
    // table expects a new random key from both.
    std::optional<QUuid> answer;
    // Takes precedence over `answer`: when set, the fetch throws whatever `answer` holds.
    bool fails = false;
    QStringList asked;

    // The callable keeps a pointer to this object, so the object must stay in place until the task
    // has finished. `keyOf` ensures that by awaiting the task before it returns.
    InstanceKey::UidFetch function()
    {
        return [this](QString address) -> QCoro::Task<std::optional<QUuid>> {
            // Recorded ahead of the throw, so rows with a failing fetch can check the requested
            // address too.
            asked.append(address);
            if (fails)
                throw std::runtime_error("no answer");
            // This makes the lambda a coroutine, so the exception above is held in the task and
            // surfaces where the task is awaited, not at the call. The address is taken by value
            // because a coroutine may outlive its caller's arguments.
            co_return answer;
        };
    }
};

// Runs the selection to its end. The temporary callable lives until the full expression ends,
// which covers the whole wait.
QString keyOf(const Activation& activation, ScriptedFetch& fetch)
{
    return TestSupport::awaitTask(InstanceKey::SelectAsync(activation, fetch.function()));
}

Activation uri(const QString& text) { return {Kind::Uri, text, {}}; }

// Each row feeds one activation and one scripted answer through the selection, then checks the key
// and the address asked for.
TEST(InstanceKey, FollowsTheTableOfActivations)
{
    struct Row {
        Activation activation;
        std::optional<QUuid> stored;
        bool fails;
        QString key;     // empty: a new random GUID
        QString fetched; // the address asked for; empty: none
    };
    const Row rows[] = {
        {{Kind::Launch, {}, {}}, Stored, false, Primary, {}},
        {{Kind::File, {}, {QStringLiteral("/tmp/a.jol")}}, Stored, false, Primary, {}},
        {uri(QStringLiteral("10.0.0.5")), Stored, false, UriTarget::Canonical(Stored), QStringLiteral("10.0.0.5")},
        {uri(QStringLiteral("10.0.0.5")), std::nullopt, false, {}, QStringLiteral("10.0.0.5")},
        {uri(QStringLiteral("10.0.0.5")), QUuid(), false, {}, QStringLiteral("10.0.0.5")},
        {uri(QStringLiteral("10.0.0.5")), Stored, true, Primary, QStringLiteral("10.0.0.5")},
        // The shortened form goes out as its canonical text.
        {uri(QStringLiteral("10.1")), Stored, false, UriTarget::Canonical(Stored), QStringLiteral("10.0.0.1")},
        {uri(QStringLiteral("FD00:0:0::5")), Stored, false, UriTarget::Canonical(Stored), QStringLiteral("fd00::5")},
        {uri(QStringLiteral("[fd00::5]:8080")), Stored, false, UriTarget::Canonical(Stored), QStringLiteral("[fd00::5]:8080")},
        {uri(QStringLiteral("127.0.0.1:40123")), Stored, false, UriTarget::Canonical(Stored), QStringLiteral("127.0.0.1:40123")},
        {uri(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301")), std::nullopt, true, UriTarget::Canonical(Stored), {}},
        // Neither an address nor a GUID: the primary instance, never a key or an address of its own.
        {uri(QStringLiteral("my-controller")), Stored, false, Primary, {}},
        {uri(QStringLiteral("300.1.1.1")), Stored, false, Primary, {}},
        {uri(QStringLiteral("10.0.0.5:0")), Stored, false, Primary, {}},
        {uri(QString()), Stored, false, Primary, {}},
    };
    for (const Row& row : rows) {
        // A new fetch for each row, so `asked` starts empty.
        ScriptedFetch fetch{row.stored, row.fails, {}};
        const QString key = keyOf(row.activation, fetch);
        // The kind is added as a number because several rows have an empty text.
        const std::string name = (row.activation.UriText + u'|' + QString::number(int(row.activation.ActivationKind))).toStdString();
        if (row.key.isEmpty()) {
            // Unreadable text parses to a null GUID, so the next check rejects `primary` as well
            // as an all-zero key.
            const QUuid random = QUuid::fromString(key);
            EXPECT_FALSE(random.isNull()) << name << " gave " << key.toStdString();
            EXPECT_NE(key, UriTarget::Canonical(Stored)) << name;
            // Selects a second time with the same fetch, which appends a second address to
            // `asked`; the check after the branch therefore looks at the first entry.
            EXPECT_NE(keyOf(row.activation, fetch), key) << name << ": a record without a GUID gives a new key each time";
        } else {
            EXPECT_EQ(key, row.key) << name;
        }
        // `value(0)` yields an empty string for an empty list, so rows that expect no fetch need
        // no separate case.
        EXPECT_EQ(fetch.asked.value(0), row.fetched) << name;
    }
}

// Every accepted notation must lead to the same canonical text, since that text is the key by
// which two activations of one system meet.
TEST(InstanceKey, ReadsAGuidInEveryNotation)
{
    const QString canonical = UriTarget::Canonical(Stored);
    EXPECT_EQ(canonical, QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    // Hyphenated in both cases, bare digits, braces, parentheses, and the nested hexadecimal form.
    for (const char* text : {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
                             "3f2504e04f8911d39a0c0305e82c3301", "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}",
                             "(3F2504E0-4F89-11D3-9A0C-0305E82C3301)",
                             "{0x3f2504e0,0x4f89,0x11d3,{0x9a,0x0c,0x03,0x05,0xe8,0x2c,0x33,0x01}}"}) {
        const UriTarget target = UriTarget::Of(QString::fromLatin1(text));
        EXPECT_EQ(target.TargetKind(), UriTarget::Kind::SystemId) << text;
        EXPECT_EQ(UriTarget::Canonical(target.SystemId()), canonical) << text;
    }
    // Near misses: the last hyphen left out, a brace that is not closed, one digit too few, and a
    // letter that is not hexadecimal. Each must be `Other` and not be repaired into a GUID.
    for (const char* text : {"3f2504e0-4f89-11d3-9a0c0305e82c3301", "{3f2504e0-4f89-11d3-9a0c-0305e82c3301", "3f2504e0-4f89-11d3-9a0c-0305e82c330",
                             "zf2504e0-4f89-11d3-9a0c-0305e82c3301"})
        EXPECT_EQ(UriTarget::Of(QString::fromLatin1(text)).TargetKind(), UriTarget::Kind::Other) << text;
}

// Runs the selection with the real fetch against a local fake controller, so requests and failures
// pass over a socket.
class ControllerIdentifier : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the settings exist before the
    // fetch is constructed and outlast it.
    TestSupport::FakeSettings settings{300};
    TestSupport::FakeController controller;
    // Shared by all look-ups of a test, so its `Answer()` can be read after `keyOf` has returned.
    Shell::ControllerUidFetch fetch;

    void SetUp() override { controller.start(); }

    // Hides the free `keyOf` inside the fixture: tests here pass an address, not an activation
    // with a script.
    QString keyOf(const QString& address)
    {
        InstanceKey::UidFetch real = [this](QString text) { return fetch.FetchAsync(std::move(text)); };
        return TestSupport::awaitTask(InstanceKey::SelectAsync(uri(address), real));
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(controller.port()); }
};

TEST_F(ControllerIdentifier, ComesFromTheWholeRecordAskedForAsJson)
{
    // The GUID is served in upper case while the expected key is lower case, so the key has to be
    // formed from the parsed value.
    controller.setConfiguration(R"({"UId":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","SoundcardType":0})");
    EXPECT_EQ(keyOf(address()), UriTarget::Canonical(Stored));
    const auto requests = controller.requests();
    // Fatal on a mismatch, because the lines below index both requests.
    ASSERT_EQ(requests.size(), 2);
    // The reachability probe first, then the record.
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path, QStringLiteral("/data/versions"));
    EXPECT_EQ(requests[1].Method, "GET");
    EXPECT_EQ(requests[1].Path, QStringLiteral("/data/"));
    // A missing header turns into an empty value and fails as a plain mismatch.
    EXPECT_EQ(requests[1].Header("Accept").value_or(QByteArray()), "application/json");
    ASSERT_TRUE(fetch.Answer());
    EXPECT_EQ(fetch.Answer()->Address, address());
    ASSERT_NE(fetch.Answer()->Record, nullptr);
    EXPECT_EQ(fetch.Answer()->Record->UId, Stored) << "the record read is kept for the load";
}

TEST_F(ControllerIdentifier, AnAddressThatFailsTheProbeIsNeverAskedForItsRecord)
{
    // The record itself is usable, so a `primary` key below can be put down to the probe.
    controller.setConfiguration(R"({"UId":"3F2504E0-4F89-11D3-9A0C-0305E82C3301"})");
    using Failure = TestSupport::FakeController::Failure;
    for (const Failure& failure : {Failure::Held(false), Failure::WithStatus(404, false), Failure::Dropped(false)}) {
        // Requests and failures are reset each round, so the loop below sees this round's requests
        // alone and one failure does not linger into the next.
        controller.clearRequests();
        controller.clearFailures();
        controller.failCall(QStringLiteral("/data/versions"), failure);
        EXPECT_EQ(keyOf(address()), Primary);
        for (const auto& request : controller.requests())
            EXPECT_NE(request.Path, QStringLiteral("/data/")) << "asked for the record although the probe failed";
    }
    // The same fetch object is used again, so an earlier failure must not be remembered against
    // the address.
    controller.clearFailures();
    EXPECT_EQ(keyOf(address()), UriTarget::Canonical(Stored)) << "and once it answers";
}

TEST_F(ControllerIdentifier, IsNewForARecordWithoutOne)
{
    // The controller answers, but its record has no `UId`. That calls for a fresh key each time,
    // unlike a controller that gives no answer, which leads to `primary`.
    controller.setConfiguration("{}");
    const QString first = keyOf(address());
    EXPECT_FALSE(QUuid::fromString(first).isNull());
    EXPECT_NE(keyOf(address()), first);
}

TEST_F(ControllerIdentifier, FallsBackToThePrimaryInstanceWhenThereIsNoAnswer)
{
    // The failures in this test hit `/data/` and leave the probe's path alone, so it is the
    // reading of the record that goes wrong.
    controller.setConfiguration("<html/>");
    EXPECT_EQ(keyOf(address()), Primary) << "an answer that is no record";
    controller.failCall(QStringLiteral("/data/"), TestSupport::FakeController::Failure::WithStatus(500));
    EXPECT_EQ(keyOf(address()), Primary) << "an error status";
    controller.failCall(QStringLiteral("/data/"), TestSupport::FakeController::Failure::Held());
    EXPECT_EQ(keyOf(address()), Primary) << "held past the settings' time-out";

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before closing, since a server that has stopped listening reports port 0. The system
    // picked a free port, and once closed it should refuse connections.
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_EQ(keyOf(QStringLiteral("127.0.0.1:%1").arg(port)), Primary) << "nobody listening";
}

} // namespace
