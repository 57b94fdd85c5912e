// The device object control: 8 per row from construction, rows of the set count, one row below 1.

#include "ui/editors/devices/DeviceObjectControl.h"

#include <QLabel>
#include <QMetaProperty>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::DeviceObjectControl;

TEST(DeviceObjectControl, LaysObjectsOutInRowsOfTheSetCount)
{
    DeviceObjectControl control;
    EXPECT_EQ(control.objectName(), "Me");
    EXPECT_EQ(control.ObjectsPerRow(), 8) << "every instance starts with 8";
    EXPECT_EQ(DeviceObjectControl::DefaultObjectsPerRow, 0);
    EXPECT_TRUE(control.setProperty("ObjectsPerRow", 3)) << "a value set by name replaces it";
    EXPECT_EQ(control.ObjectsPerRow(), 3);

    QList<QWidget*> objects;
    for (int i = 0; i < 7; ++i)
        objects.append(new QLabel(QString::number(i)));
    control.SetObjects(objects);
    struct Case {
        int PerRow;
        int Index;
        QPair<int, int> Cell;
    };
    for (const Case& c : {Case{3, 0, {0, 0}}, Case{3, 4, {1, 1}}, Case{3, 6, {2, 0}}, Case{8, 6, {0, 6}}, Case{0, 6, {0, 6}},
                          Case{-2, 5, {0, 5}}, Case{1, 6, {6, 0}}}) {
        control.SetObjectsPerRow(c.PerRow);
        EXPECT_EQ(control.CellOf(objects[c.Index]), c.Cell) << "per row " << c.PerRow << ", object " << c.Index;
    }
    EXPECT_EQ(control.CellOf(&control), (QPair<int, int>{-1, -1}));
    control.SetObjects({objects[2]});
    EXPECT_EQ(control.Objects().size(), 1) << "objects no longer given are let go";
}

} // namespace
