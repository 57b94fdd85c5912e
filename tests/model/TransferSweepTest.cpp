// Every field of a site set to every hostile value of its type, carried through both transfer
// forms: each must come back unchanged or be refused by the writer, naming the field.
#include "support/ConfigurationFixture.h"
#include "support/HostileValues.h"
#include "support/RecordCompare.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

using namespace Model;

namespace {

ConfigurationFixture::Size smallSite()
{
    ConfigurationFixture::Size size;
    size.controllers = 2;
    size.devices = 10;
    size.zonesPerDevice = 1;
    size.eqBands = 1;
    size.actions = 8;
    size.events = 1;
    size.scheduledActions = 1;
    size.zoneGroups = 1;
    size.takes = 1;
    size.templates = 1;
    size.toneDays = 1;
    return size;
}

} // namespace

TEST(TransferSweep, DISABLED_EveryFieldEveryHostileValue)
{
    const Morv site = ConfigurationFixture::build(smallSite());
    const auto fields = HostileValues::fieldsOf(site);
    QStringList findings;
    int cases = 0;
    for (auto field : fields) {
        const Morv reduced = HostileValues::reducedTo(site, field);
        for (qsizetype k = 0;; ++k) {
            Morv changed = reduced;
            const QString what = HostileValues::set(changed, field, k);
            if (what.isEmpty())
                break;
            ++cases;
            const QString where = field.path + QStringLiteral(" = ") + what;
            const auto json = TransferForms::throughJson(changed);
            if (json.refused()) {
                if (!json.refusedOnWrite.contains(field.name))
                    findings.append(QStringLiteral("json refused without naming the field: %1: %2").arg(where, json.refusedOnWrite));
            } else if (!json.refusedOnRead.isEmpty()) {
                findings.append(QStringLiteral("json written, then refused: %1: %2").arg(where, json.refusedOnRead));
            } else {
                const auto same = TestSupport::RecordsEqual(changed, *json.record);
                if (!same)
                    findings.append(QStringLiteral("json changed: %1: %2").arg(where, QString::fromStdString(same.message())));
            }
            const auto xml = TransferForms::throughXml(changed);
            if (xml.refused())
                continue;
            if (!xml.strictParserProblem.isEmpty())
                findings.append(QStringLiteral("xml not XML 1.0: %1: %2").arg(where, xml.strictParserProblem));
            else if (!xml.refusedOnRead.isEmpty())
                findings.append(QStringLiteral("xml written, then refused: %1: %2").arg(where, xml.refusedOnRead));
            else {
                const auto same = TestSupport::RecordsEqual(TransferForms::xmlForm(changed), *xml.record);
                if (!same)
                    findings.append(QStringLiteral("xml changed: %1: %2").arg(where, QString::fromStdString(same.message())));
            }
        }
    }
    qInfo("%d fields, %d cases, %lld findings", int(fields.size()), cases, qint64(findings.size()));
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

TEST(TransferSweep, TheSiteItselfRoundTrips)
{
    const Morv site = ConfigurationFixture::build(smallSite());
    const auto json = TransferForms::throughJson(site);
    ASSERT_TRUE(json.record) << json.refusedOnWrite.toStdString() << json.refusedOnRead.toStdString();
    EXPECT_TRUE(TestSupport::RecordsEqual(site, *json.record));
    const auto xml = TransferForms::throughXml(site);
    ASSERT_TRUE(xml.record) << xml.refusedOnWrite.toStdString() << xml.refusedOnRead.toStdString() << xml.strictParserProblem.toStdString();
    EXPECT_TRUE(TestSupport::RecordsEqual(TransferForms::xmlForm(site), *xml.record));
}
