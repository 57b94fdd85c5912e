// The whole report of a small site against the checked-in golden file. After a deliberate change
// to what the report says, regenerate the file and review its difference before committing:
//   MORV_UPDATE_GOLDEN=1 build/test/tests/test_printing --gtest_filter='GoldenReport*'
#include "ReportParse.h"

#include "printing/Print.h"
#include "support/ConfigurationFixture.h"
#include "support/SiteLoad.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using namespace PrintingTests;
using Types::AnnouncementControllerType;

const QString goldenPath = TestPaths::InSources(u"tests/printing/golden/SmallSite.html");

/// The local controller and one remote controller of every other kind, a few devices of the
/// fixture's types with two zones each, and a few objects of every other list.
Model::Morv smallSite()
{
    Model::Morv site = ConfigurationFixture::build({.controllers = 7,
                                                    .devices = 6,
                                                    .zonesPerDevice = 2,
                                                    .eqBands = 2,
                                                    .actions = 6,
                                                    .events = 2,
                                                    .scheduledActions = 2,
                                                    .zoneGroups = 2,
                                                    .takes = 2,
                                                    .templates = 1,
                                                    .toneDays = 1});
    const AnnouncementControllerType kinds[] = {AnnouncementControllerType::Morv,       AnnouncementControllerType::OZD,
                                                AnnouncementControllerType::OZDSkerrit, AnnouncementControllerType::MorvSkerrit,
                                                AnnouncementControllerType::RemoteM920, AnnouncementControllerType::SeriesM710};
    for (qsizetype i = 1; i < site.Controllers->size(); ++i)
        (*site.Controllers)[i].Type = kinds[i - 1];
    return site;
}

QString smallSiteReport()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto root = TestSupport::LoadSite(smallSite());
    return Views::Print::BuildReport(*root);
}

QString readGolden()
{
    QFile file(goldenPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

/// The first line where the two texts part, for a failure message a person can act on.
QString firstDifference(const QString& actual, const QString& expected)
{
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString left = i < a.size() ? a[i] : QString();
        const QString right = i < e.size() ? e[i] : QString();
        if (left != right)
            return QStringLiteral("line %1:\n  printed: %2\n  golden:  %3").arg(i + 1).arg(left.left(400), right.left(400));
    }
    return {};
}

// One table row per line keeps the golden file's differences readable; the report itself has no
// line breaks of its own outside texts.
QString byRows(QString text) { return text.replace(QStringLiteral("<tr>"), QStringLiteral("\n<tr>")); }

TEST(GoldenReport, TheSmallSitePrintsAsTheGoldenFile)
{
    const QString report = smallSiteReport();
    if (qEnvironmentVariableIsSet("MORV_UPDATE_GOLDEN")) {
        QFile file(goldenPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << goldenPath.toStdString();
        file.write(byRows(report).toUtf8());
        GTEST_SKIP() << "wrote " << goldenPath.toStdString();
    }
    const QString golden = readGolden();
    ASSERT_FALSE(golden.isEmpty()) << "no golden file at " << goldenPath.toStdString();
    const QString printed = byRows(report);
    if (printed != golden) {
        const QString kept = QDir::temp().filePath(QStringLiteral("SmallSite.printed.html"));
        QFile file(kept);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(printed.toUtf8());
        ADD_FAILURE() << "the report differs from the golden file (printed text kept in " << kept.toStdString() << "), "
                      << firstDifference(printed, golden).toStdString();
    }
}

// The golden file is what a browser gets: HTML that parses with no error but the "</br>"s the
// format has always written, and the sections in the report's order.
TEST(GoldenReport, TheGoldenFileParsesWithItsSectionsInOrder)
{
    const QString golden = readGolden();
    ASSERT_FALSE(golden.isEmpty());
    const ParsedReport parsed = parseDocument(golden);
    EXPECT_EQ(parsed.errors, QStringList());
    const QStringList sections{"Local System",     "External Systems",   "Devices",       "Zone Groups",
                               "Alert Images",     "Announcement Classes", "Actions",     "Scheduled Actions",
                               "Events",           "Global Actions",     "Email Lists",   "User Groups",
                               "Mic Password",     "Ambient Objects",    "Monitor Test Objects", "EQ Objects",
                               "Fault Descriptions"};
    qsizetype from = 0;
    for (const QString& section : sections) {
        const qsizetype at = parsed.headings.indexOf(section, from);
        EXPECT_GE(at, 0) << section.toStdString() << " missing or out of order";
        if (at >= 0)
            from = at + 1;
    }
    // One printed remote controller of each of the six kinds.
    EXPECT_EQ(parsed.headings.indexOf(QStringLiteral("Devices")) - parsed.headings.indexOf(QStringLiteral("External Systems")), 7);
}

// Where a person would look: the top of the small site's report as the desktop's own HTML renderer
// lays it out, written to report.png in the temporary folder.
TEST(GoldenReport, TheSmallSiteRendersOffscreen)
{
    QTextDocument document;
    document.setHtml(smallSiteReport());
    document.setTextWidth(1000);
    QImage image(1000, int(std::min<qreal>(document.size().height(), 3000)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Main & <hall>")));
    EXPECT_TRUE(image.save(QDir::temp().filePath(QStringLiteral("report.png"))));
}

} // namespace
