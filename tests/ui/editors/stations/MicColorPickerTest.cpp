// The station colour picker: its colour rules as one table, the palette snap, the record that
// cannot be cleared, the dialog's choose / cancel / swatch paths and the shared recent list, and
// the failures that leave the colour as it was. Picture: color-picker-dialog.png.

#include "config/stations/MicM33Colors.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "support/Screenshots.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/editors/stations/MicColorMath.h"
#include "ui/editors/stations/MicColorPicker.h"
#include "ui/editors/stations/MicColorPickerDialog.h"
#include "ui/framework/converters/ValueConverter.h"
#include "ui/framework/palette/Colors.h"

#include <QColorDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Colors;
using Controls::MicTemplates::MicColorMath;
using Controls::MicTemplates::MicColorPicker;
using Controls::MicTemplates::MicColorPickerDialog;

// Checks how a chosen colour becomes the picker's colour: colours without alpha are made opaque,
// and in palette mode the result snaps to the nearest palette entry, which is kept as a record.
// The tests go from the snapping function alone, through the picker's setters, to complete choices
// made in a real dialog. The picker opens that dialog asynchronously behind a gate shared with
// other dialogs, so the fixture waits for it to open, to close and to free the gate. The recent
// colour list is also shared between dialogs and has to be restored after each test. This helper
// takes alpha first, whereas QColor takes it last.
QColor argb(int a, int r, int g, int b) { return QColor(r, g, b, a); }

// Gets the expected brush from the same converter the interface uses, with its stripe option on,
// so the picker's brush for the transparent colour can be compared with it.
QBrush stripes()
{
    GUI::Converters::ValueConverter converter("Converters::BrushConverter");
    converter.Properties.TransparentStripe = true;
    return converter.Convert(QVariant::fromValue(MicColorMath::Transparent())).value<QBrush>();
}

struct MicColorPickerTest : ::testing::Test {
    QObject window;
    QStringList errors;
    // A copy of the shared list, taken before any test changes it; TearDown writes it back so that
    // picked colours do not carry over into other tests.
    QList<QColor> keptRecent = MicColorPickerDialog::RecentlyPickedColorList();
    MicColorPicker picker;

    void SetUp() override
    {
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
        // Every test starts with a real palette entry selected, so "unchanged" can be told from
        // "empty".
        picker.SetSelectedColorRecord(MicM33Colors::GetColor(41));
    }
    void TearDown() override { MicColorPickerDialog::RecentlyPickedColorList() = keptRecent; }

    /// Starts a choice and answers the dialog with `answer` once it is open.
    void choose(const std::function<void(MicColorPickerDialog&)>& answer)
    {
        // Returns before the dialog has been answered, which is why the steps below poll for it.
        picker.ChooseColor();
        MicColorPickerDialog* dialog = nullptr;
        // The condition also stores the dialog it finds. If none appears within two seconds the
        // assertion leaves this helper, so the answer is not called with a null pointer; the
        // calling test itself carries on.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return (dialog = TestSupport::findTopLevel<MicColorPickerDialog>("me")) != nullptr; }, 2s));
        answer(*dialog);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !TestSupport::findTopLevel<MicColorPickerDialog>("me"); }, 2s));
        // The window can be gone while the gate is still taken. A second choice started at that
        // moment would have to wait for the gate and could be refused.
        ASSERT_TRUE(TestSupport::waitUntil([] { return !Helpers::DialogExtensions::Gate().IsTaken(); }, 2s));
    }
};

TEST(MicColorMathTest, SnapsToTheFirstNearestEntry)
{
    const auto red = MicColorMath::CalculateM33ColorRecord(argb(255, 250, 2, 3));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->RealColor(), argb(255, 255, 0, 0));
    const auto black = MicColorMath::CalculateM33ColorRecord(argb(255, 0, 0, 0));
    ASSERT_TRUE(black);
    // Looks the result up in the palette by equality, so the record returned has to be one of the
    // palette's own entries.
    EXPECT_EQ(black->QivColor(), MicM33Colors::QivColorList().at(MicM33Colors::QivColorList().indexOf(*black)).QivColor());
    // Several entries can share a real colour and differ in QivColor. The loop stops at the first
    // one that is black, and that is the one the calculation must have returned.
    for (const auto& earlier : MicM33Colors::QivColorList()) {
        if (earlier.RealColor() == black->RealColor()) {
            EXPECT_EQ(earlier.QivColor(), black->QivColor()) << "the earliest of the entries sharing black wins";
            break;
        }
    }
    EXPECT_EQ(MicColorMath::CalculateM33ColorRecord(std::nullopt), std::nullopt);
    EXPECT_THROW(
        {
            try {
                MicColorMath::CalculateM33ColorRecord(argb(255, 1, 2, 3), {});
            } catch (const std::runtime_error& e) {
                // EXPECT_THROW checks just the type, so the message is compared here and the
                // exception thrown on for the outer check to see.
                EXPECT_STREQ(e.what(), "Something that should never happen has happened");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(MicColorPickerTest, ColourRulesAsATable)
{
    struct Case {
        const char* Name;
        bool Palette;
        QColor Set;
        QColor Expected;
    };
    // Alpha 0 is raised to 255 unless the colour is the transparent one, while a partial alpha
    // such as 128 is left alone. In the last row 0,250,2,3 first becomes 255,250,2,3 and then
    // snaps to 255,255,0,0.
    const Case cases[] = {
        {"no alpha is made opaque", false, argb(0, 18, 52, 86), argb(255, 18, 52, 86)},
        {"transparent is kept", false, MicColorMath::Transparent(), MicColorMath::Transparent()},
        {"plain colours stay", false, argb(128, 1, 2, 3), argb(128, 1, 2, 3)},
        {"palette snaps to red", true, argb(255, 250, 2, 3), argb(255, 255, 0, 0)},
        {"palette makes opaque, then snaps", true, argb(0, 250, 2, 3), argb(255, 255, 0, 0)},
    };
    for (const auto& c : cases) {
        // The fixture's picker already holds a record, which would spoil the rows that expect
        // none, so each row gets its own picker.
        MicColorPicker fresh;
        // Palette mode is set before the colour, so that the colour passes through the snap as it
        // is set.
        fresh.SetUseM33ColorRecord(c.Palette);
        fresh.SetSelectedColor(c.Set);
        EXPECT_EQ(fresh.SelectedColor(), c.Expected) << c.Name;
        if (c.Palette) {
            ASSERT_TRUE(fresh.SelectedColorRecord()) << c.Name;
            EXPECT_EQ(fresh.SelectedColorRecord()->RealColor(), c.Expected) << c.Name;
        } else {
            EXPECT_FALSE(fresh.SelectedColorRecord()) << c.Name << ": no record without palette mode";
        }
        if (MicColorMath::IsTransparent(c.Expected))
            EXPECT_EQ(fresh.SelectedColorBrush(), stripes()) << c.Name << ": the striped brush";
        else
            EXPECT_EQ(fresh.SelectedColorBrush(), QBrush(c.Expected)) << c.Name;
    }
}

TEST_F(MicColorPickerTest, ARecordCannotBeCleared)
{
    const auto before = picker.SelectedColorRecord();
    ASSERT_TRUE(before);
    EXPECT_EQ(picker.SelectedColor(), before->RealColor());
    // An empty record is ignored rather than clearing the selection, and the colour that belongs
    // to the record stays with it.
    picker.SetSelectedColorRecord(std::nullopt);
    EXPECT_EQ(picker.SelectedColorRecord(), before);
    EXPECT_EQ(picker.SelectedColor(), before->RealColor());
}

TEST_F(MicColorPickerTest, ChooseTakesTheColourAndCancelOrARefusalChangeNothing)
{
    const auto before = picker.SelectedColorRecord();
    choose([](MicColorPickerDialog& d) {
        // The chooser is moved to another colour before cancelling; otherwise an unchanged record
        // would prove nothing.
        d.Chooser()->setCurrentColor(argb(255, 250, 2, 3));
        d.SecondaryButton()->click();
    });
    EXPECT_EQ(picker.SelectedColorRecord(), before) << "Cancel changes nothing";

    // While another dialog is open the picker's is refused.
    Helpers::DialogExtensions::SetWaitTimeout(100ms);
    TestSupport::ScriptedDialogHost other;
    other.HoldOpen = true;
    // This dialog stays open until Answer is called and holds the gate all that time.
    auto blocking = Helpers::DialogExtensions::ShowSingleAsync(other, Platform::ContentDialogRequest{QStringLiteral("Other"), {}, {}, {}, {}, {}});
    // Awaited directly instead of going through choose, which would wait for a dialog that does
    // not open.
    TestSupport::awaitTask(picker.ChooseColorAsync(), 2s);
    EXPECT_EQ(picker.SelectedColorRecord(), before);
    EXPECT_EQ(errors.size(), 1) << "the refusal is told";
    other.Answer(Platform::ContentDialogResult::None);
    // The other dialog's task has to finish before the next choice, so that the gate is free
    // again.
    TestSupport::awaitTask(std::move(blocking));
    Helpers::DialogExtensions::SetWaitTimeout(1000ms);

    // Measured after the cancelled and refused attempts, so the increase by one belongs to the
    // accepted choice alone.
    const auto recentBefore = MicColorPickerDialog::RecentlyPickedColorList().size();
    choose([](MicColorPickerDialog& d) {
        d.Chooser()->setCurrentColor(argb(255, 250, 2, 3));
        d.resize(d.sizeHint());
        TestSupport::saveScreenshot(d, "color-picker-dialog");
        d.PrimaryButton()->click();
    });
    ASSERT_TRUE(picker.SelectedColorRecord());
    // The picker holds the snapped red, while the recent list keeps the 250,2,3 that was picked.
    EXPECT_EQ(picker.SelectedColor(), argb(255, 255, 0, 0));
    EXPECT_EQ(picker.SelectedColorRecord()->RealColor(), argb(255, 255, 0, 0));
    EXPECT_EQ(MicColorPickerDialog::RecentlyPickedColorList().size(), recentBefore + 1);
    EXPECT_EQ(MicColorPickerDialog::RecentlyPickedColorList().last(), argb(255, 250, 2, 3)) << "the chosen colour, unsnapped";
}

TEST_F(MicColorPickerTest, ASwatchAppliesItsColourAndTheListKeepsSixteen)
{
    // A reference to the shared list, so the assignments below change what every dialog sees.
    auto& recent = MicColorPickerDialog::RecentlyPickedColorList();
    EXPECT_TRUE(MicColorMath::IsTransparent(keptRecent.first())) << "the list starts with the transparent colour";
    recent = {};
    // Fills the list to its limit with distinct reds from 0 to 15, so the position of an entry can
    // be read from its colour.
    for (int i = 0; i < 16; ++i)
        recent.append(argb(255, i, 0, 0));

    MicColorPickerDialog dialog;
    QWidget fresh;
    // A swatch carries its colour in the "tag" property, so a plain widget with that property can
    // stand for a tapped one.
    fresh.setProperty("tag", argb(255, 0, 0, 200));
    dialog.UIElement_OnTapped(&fresh);
    EXPECT_EQ(dialog.Selected(), true);
    EXPECT_EQ(dialog.SelectedColor(), argb(255, 0, 0, 200));
    ASSERT_EQ(recent.size(), 16) << "the 17th drops the oldest";
    // Red 0 was the oldest and is gone, so the list now runs from red 1 to red 15 with the blue at
    // the end.
    EXPECT_EQ(recent.first(), argb(255, 1, 0, 0));
    EXPECT_EQ(recent.last(), argb(255, 0, 0, 200));

    // Through the picker: a swatch closes the dialog without a button and still applies.
    choose([](MicColorPickerDialog& d) { QTest::mouseClick(d.Swatches().at(2), Qt::LeftButton); });
    EXPECT_EQ(picker.SelectedColorRecord()->RealColor(), MicColorMath::CalculateM33ColorRecord(argb(255, 3, 0, 0))->RealColor());
    EXPECT_EQ(recent.size(), 16) << "a colour already listed is not added";
}

TEST_F(MicColorPickerTest, AnEmptyPaletteIsReportedAndTheColourKept)
{
    const QColor before = picker.SelectedColor();
    const auto record = picker.SelectedColorRecord();
    // With no entries the nearest colour calculation throws. The picker has to turn that into one
    // error message, and the dialog must still close and free the gate, or choose would fail.
    picker.SetPalette({});
    choose([](MicColorPickerDialog& d) {
        d.Chooser()->setCurrentColor(argb(255, 9, 9, 9));
        d.PrimaryButton()->click();
    });
    EXPECT_EQ(errors, QStringList{"Error choosing color"});
    // Colour and record are both compared, since a failure between updating the one and the other
    // would leave them disagreeing.
    EXPECT_EQ(picker.SelectedColor(), before);
    EXPECT_EQ(picker.SelectedColorRecord(), record);
}

} // namespace
