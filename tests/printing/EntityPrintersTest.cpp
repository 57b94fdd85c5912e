#include "PrinterCase.h"

#include "config/actions/AlertImageCategory.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "printing/AlertImagePrinter.h"
#include "printing/AnnouncementClassPrinter.h"
#include "printing/FaultDescriptionManagerPrinter.h"
#include "printing/ZoneGroupPrinter.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Printing;
using namespace PrintingTests;
using ConfigurationObjects::AlertImage;
using ConfigurationObjects::AnnouncementClass;
using ConfigurationObjects::ZoneGroup;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultDescriptionManager;

namespace {

using EntityCase = PrinterCase;

std::shared_ptr<AnnouncementClass> announcementClass(const Root& root)
{
    auto c = std::make_shared<AnnouncementClass>(root.get());
    c->SetID(3);
    c->SetDescription(hostile);
    c->SetPriority(0);
    for (auto set : {&AnnouncementClass::SetMaxTime, &AnnouncementClass::SetReadyTime, &AnnouncementClass::SetWarnTime})
        (c.get()->*set)(0);
    for (auto set : {&AnnouncementClass::SetPartialAct, &AnnouncementClass::SetPartialCont, &AnnouncementClass::SetPreemptAll,
                     &AnnouncementClass::SetPreemptKill, &AnnouncementClass::SetRecoverZones})
        (c.get()->*set)(false);
    c->SetStrobeColor(QColor(255, 0, 0));
    return c;
}

/// An image whose address is whatever the test says, as a stored or imported address could be.
class AddressedAlertImage : public AlertImage {
public:
    using AlertImage::AlertImage;
    QUrl ImageUri() override { return address.isEmpty() ? AlertImage::ImageUri() : QUrl(address); }
    QString address;
};

std::shared_ptr<AddressedAlertImage> alertImage(const Root& root, const QString& fileName)
{
    auto image = std::make_shared<AddressedAlertImage>(root.get());
    image->SetID(4);
    image->SetDescription(hostile);
    if (!fileName.isEmpty())
        image->SetFileName(fileName);
    root->AlertImageStore.Append(image);
    return image;
}

QString imageValue(AlertImage& image)
{
    const QString uri = image.ImageUri().toString().toHtmlEscaped();
    return uri + "<br /><img width=\"200\" src=\"/ClientBin/" + uri + "\"/>";
}

std::shared_ptr<FaultDescription> description(FaultDescriptionManager& manager, std::optional<qint32> type,
                                              const QString& text)
{
    auto d = std::make_shared<FaultDescription>(&manager);
    d->SetDescription(text);
    d->SetFaultType(type);
    return d;
}

const EntityCase entityCases[] = {
    {"announcement class with every flag false",
     [](const Root& root) {
         auto c = announcementClass(root);
         return Printed{print<AnnouncementClassPrinter>(c),
                        heading(2, "3: " + c->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", escaped},
                                          {"ID", "3"},
                                          {"Priority", "0"},
                                          {"Max Time", "0"},
                                          {"Partial Activation", "False"},
                                          {"Partial Continue", "False"},
                                          {"Preempt All", "False"},
                                          {"Preempt Kill", "False"},
                                          {"Ready Time", "0"},
                                          {"Recover Zones", "False"},
                                          {"Warn Time", "0"},
                                          {"Strobe Color", "#FFFF0000"}})};
     }},
    {"alert image without category or address",
     [](const Root& root) {
         auto image = alertImage(root, {});
         return Printed{print<AlertImagePrinter>(std::static_pointer_cast<AlertImage>(image)),
                        heading(2, "4: " + image->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", escaped}, {"ID", "4"}})};
     }},
    {"alert image with category and address",
     [](const Root& root) {
         auto category = std::make_shared<ConfigurationObjects::AlertImageCategory>(root.get());
         category->SetID(1);
         category->SetName(hostile);
         root->AlertImageCategoryStore.Append(category);
         auto image = alertImage(root, "fire.png");
         image->SetCategory(category);
         return Printed{print<AlertImagePrinter>(std::static_pointer_cast<AlertImage>(image)),
                        heading(2, "4: " + image->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", escaped},
                                          {"ID", "4"},
                                          {"Category", escaped},
                                          {"Image URI", imageValue(*image)}})};
     }},
    {"alert image whose address holds markup characters",
     [](const Root& root) {
         auto image = alertImage(root, "x.png");
        image->address = "http://h/a&b\"onload=\"x\".png?q=1&r=<i>";
        // QUrl percent-encodes the quote and "<" itself; "&" stays and is escaped in both places.
        EXPECT_TRUE(image->ImageUri().toString().contains(u'&'));
         return Printed{print<AlertImagePrinter>(std::static_pointer_cast<AlertImage>(image)),
                        heading(2, "4: " + image->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", escaped}, {"ID", "4"}, {"Image URI", imageValue(*image)}})};
     }},
    {"zone group without zones",
     [](const Root& root) {
         auto group = std::make_shared<ZoneGroup>(root.get(), 12, hostile);
         return Printed{print<ZoneGroupPrinter>(group),
                        heading(2, "12: " + group->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", escaped}, {"ID", "12"}, {"Remote Zone Groups", "None..."}})};
     }},
    {"zone group with zones",
     [](const Root& root) {
         auto group = std::make_shared<ZoneGroup>(root.get(), 12, QString("Hall"));
         group->AddZone(3);
         group->AddZone(5);
         return Printed{print<ZoneGroupPrinter>(group),
                        heading(2, "12: " + group->DisplayString().toHtmlEscaped(), true)
                            + pairsTable({{"Description", "Hall"}, {"ID", "12"}, {"Zone IDs", "3,5"}, {"Remote Zone Groups", "None..."}})};
     }},
    {"generic fault descriptions only",
     [](const Root& root) {
         auto manager = std::make_shared<FaultDescriptionManager>(root.get());
         manager->AddGenericDescription(description(*manager, 4, hostile));
         manager->AddGenericDescription(description(*manager, std::nullopt, "plain"));
         return Printed{print<FaultDescriptionManagerPrinter>(
                            std::static_pointer_cast<ConfigurationObjects::Faults::IFaultDescriptionManager>(manager)),
                        objectsTable(2, "Generic Fault Descriptions", {"Description", "Fault Type"},
                                     {{escaped, "4"}, {"plain", ""}})};
     }},
    {"no fault descriptions",
     [](const Root& root) {
         auto manager = std::make_shared<FaultDescriptionManager>(root.get());
         return Printed{print<FaultDescriptionManagerPrinter>(
                            std::static_pointer_cast<ConfigurationObjects::Faults::IFaultDescriptionManager>(manager)),
                        ""};
     }},
};

class EntityPrinterTest : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityPrinterTest, WritesTheWholeFragment)
{
    const Root root = TestSupport::FakeMorv::Create();
    expectFragment(GetParam().print(root));
}

INSTANTIATE_TEST_SUITE_P(Entities, EntityPrinterTest, testing::ValuesIn(entityCases),
                         [](const auto& info) { return caseName(info); });

} // namespace
