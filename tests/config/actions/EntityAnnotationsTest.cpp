#include "config/actions/AlertImage.h"
#include "config/actions/AlertImageCategory.h"
#include "config/actions/AnnouncementClass.h"
#include "config/actions/DayNightEntry.h"
#include "config/actions/EmailAddress.h"
#include "config/actions/EmailList.h"
#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/MicPassword.h"
#include "config/actions/MorvTake.h"
#include "config/actions/RemoteZoneGroup.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/SnmpEndpoint.h"
#include "config/actions/UserGroup.h"
#include "config/actions/ZoneGroup.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QMetaObject>

#include <gtest/gtest.h>

using namespace ConfigurationObjects;

// Every label and help text an entity's annotations name is in the catalogue, and every annotated
// name is a property of its class (a misspelt name would silently annotate nothing).
TEST(EntityAnnotationsTest, EveryAnnotationNamesAPropertyAndACatalogueText)
{
    const QList<const QMetaObject*> types{&AlertImage::staticMetaObject,      &AlertImageCategory::staticMetaObject,
                                          &AnnouncementClass::staticMetaObject, &DayNightEntry::staticMetaObject,
                                          &EmailAddress::staticMetaObject,    &EmailList::staticMetaObject,
                                          &Event::staticMetaObject,           &GlobalAction::staticMetaObject,
                                          &MicPassword::staticMetaObject,     &MorvTake::staticMetaObject,
                                          &RemoteZoneGroup::staticMetaObject, &ScheduledAction::staticMetaObject,
                                          &SnmpEndpoint::staticMetaObject,    &UserGroup::staticMetaObject,
                                          &ZoneGroup::staticMetaObject};
    for (const auto* type : types) {
        const auto* table = GUI::DataAnnotations::AnnotationRegistry::TableOf(*type);
        ASSERT_NE(table, nullptr) << type->className();
        for (const auto& [name, annotations] : table->Properties()) {
            EXPECT_GE(type->indexOfProperty(name.toLatin1().constData()), 0) << type->className() << "::" << name.toStdString();
            if (annotations.Display) {
                EXPECT_NO_THROW(annotations.Display->GetName()) << type->className() << "::" << name.toStdString();
                EXPECT_NO_THROW(annotations.Display->GetDescription()) << type->className() << "::" << name.toStdString();
            }
        }
    }
}
