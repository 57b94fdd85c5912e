// The columns a grid generates for an item class, read from real classes' annotations: display
// names as headers, hidden and list properties left out, the view-model base's bookkeeping never
// shown, truth values as check boxes.

#include "ui/framework/grid/AnnotatedColumns.h"

#include "config/devices/CoController.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/devices/endpoints/VisScreen.h"
#include "core/annotations/AnnotationRegistry.h"

#include <gtest/gtest.h>

namespace {

using GUI::DataGrid::AnnotatedColumns;

QStringList propertiesOf(const QList<AnnotatedColumns::Column>& columns)
{
    QStringList names;
    for (const auto& column : columns)
        names << column.Property;
    return names;
}

TEST(AnnotatedColumnsTest, ColumnsFollowTheClassAndItsAnnotations)
{
    using namespace ConfigurationObjects::Devices;
    struct Case {
        const char* Name;
        const QMetaObject* Type;
        QStringList Contains;
        QStringList Lacks;
    };
    const QList<Case> cases{
        // Display names become headers; the hidden display text is left out.
        {"vis screen", &VisScreen::staticMetaObject, {"SignID", "ZoneID", "DisplayID", "Top", "Left", "Width", "Height"},
         {"DisplayString", "CurrentlySelectedMessage", "VisScreenMessageString"}},
        // Without display names the properties still show, under their own names.
        {"transmitter", &CobranetTransmitter::staticMetaObject, {"Type", "Bundle", "NumberOfChannels"}, {"ID", "TypeString", "DisplayString"}},
        // A list of texts is no cell.
        {"playlist mapping", &GlimsyPlaylistMapping::staticMetaObject, {"Direction", "VisualDirection"}, {"PotentialDirections"}},
        {"co-controller", &CoController::staticMetaObject, {"IpAddress"}, {"DisplayString"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto columns = AnnotatedColumns::Of(*c.Type);
        const QStringList names = propertiesOf(columns);
        for (const QString& name : c.Contains)
            EXPECT_TRUE(names.contains(name)) << name.toStdString() << " in " << names.join(u',').toStdString();
        for (const QString& name : c.Lacks + QStringList{"objectName", "IsDirty", "IsEditing", "HasErrors", "Error"})
            EXPECT_FALSE(names.contains(name)) << name.toStdString();
        for (const auto& column : columns) {
            const QString display = GUI::DataAnnotations::AnnotationRegistry::DisplayName(*c.Type, column.Property);
            if (!display.isEmpty()) {
                EXPECT_FALSE(column.Header.endsWith(u':'));
                EXPECT_TRUE(display.startsWith(column.Header)) << column.Header.toStdString();
            }
        }
    }
}

} // namespace
