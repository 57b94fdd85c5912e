// Opening a controller by its address reads its configuration once: the record that the instance
// key was read from is the one the instance's load takes.

#include "app/entry/ContextFactory.h"
#include "app/entry/ControllerUidFetch.h"
#include "app/entry/InstanceKey.h"
#include "app/entry/UriTarget.h"
#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "services/contexts/ConnectedMorvContext.h"

#include "support/ConfigurationFixture.h"
#include "support/LoadAnswers.h"
#include "support/OnlineFixture.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using TestSupport::awaitTask;

class OpenByAddress : public TestSupport::OnlineFixture {
protected:
    // Counts GET requests for exactly `/data/`, so the probe of `/data/versions` does not add to
    // the number.
    int configurationReads() const
    {
        int reads = 0;
        for (const auto& request : controller.requests())
            if (request.Method == "GET" && request.Path == QLatin1String("/data/"))
                ++reads;
        return reads;
    }
};

TEST_F(OpenByAddress, TheRecordReadForTheKeyIsTheOneTheLoadTakes)
{
    TestSupport::AnswerLoadQuietly(controller, TestSupport::SettingsResult({{QStringLiteral("SystemType"), "morv"}}));
    Model::Morv site = ConfigurationFixture::build({.controllers = 1, .devices = 6, .zonesPerDevice = 2});
    // A fixed GUID makes the key predictable and lets the loaded context be compared with the
    // record served.
    site.UId = QUuid::fromString(QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    controller.setConfiguration(Model::Json::Write(site));
    const QString address = addressText(controller);

    Shell::ControllerUidFetch fetch;
    // The selection uses the real fetch, which leaves both the address and the record it read in
    // `Answer()`.
    const QString key = awaitTask(Shell::InstanceKey::SelectAsync({Shell::Activation::Kind::Uri, address, {}},
                                                                  [&fetch](QString text) { return fetch.FetchAsync(std::move(text)); }));
    EXPECT_EQ(key, QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    // The baseline for the checks below: a count still at 1 after the load means that the load
    // read nothing itself.
    ASSERT_EQ(configurationReads(), 1);
    ASSERT_TRUE(fetch.Answer());

    Shell::ContextFactory factory;
    // Handed over before the context is made and loaded, with the address the fetch noted, so the
    // factory can match the record to the context for that address.
    factory.KeepConfigurationAnswer(fetch.Answer()->Address, fetch.Answer()->Record);
    auto context = factory.MakeOnline(std::make_shared<ConfigurationObjects::Morv>(), address);
    awaitTask(context->LoadAllDataAsync(), 30s);
    EXPECT_TRUE(context->Loaded());
    EXPECT_EQ(configurationReads(), 1) << "the load read the configuration again";
    // The GUID must have come with the record kept, as no second read took place.
    EXPECT_EQ(context->Uid(), *site.UId);
    // A lower bound, so the loaded system may hold more devices than the record lists.
    EXPECT_GE(context->ConfigSystem()->DeviceList().size(), site.Devices->size());

    // The answer is given once: a second context of the address reads for itself.
    auto again = factory.MakeOnline(std::make_shared<ConfigurationObjects::Morv>(), address);
    awaitTask(again->LoadAllDataAsync(), 30s);
    // Going from 1 to 2 shows that the kept record was used up by the first context and not served
    // again.
    EXPECT_EQ(configurationReads(), 2);
}

} // namespace
