/*
 * Loads the sample into a form and checks the fields made from its annotations: their order,
 * editors, labels, widths, grouping and visibility. Values are then sent both ways, from the
 * object to the editors and from simulated input back to the object. Templates and form settings
 * must be in place before load, because setting the item is what makes the fields. Loading the
 * sample also reports one error for Ghost, whose controlling member does not exist, so tests that
 * compare the error list have to count it.
 */
#include "FormFixture.h"
#include "support/TestViewModel.h"
#include "core/types/EnumDisplayNames.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/framework/dataform/IpLocationEditor.h"
#include "ui/framework/dataform/TemplateHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <limits>

using namespace GUI::DataForm;
using TestSupport::FormFixture;
using TestSupport::FormSample;

namespace {

using FieldGeneration = FormFixture;

TEST_F(FieldGeneration, OneFieldPerAnnotatedPropertyInClassOrder)
{
    load();
    QStringList order;
    // An editor has the same object name as its field, so a search through all levels would list
    // properties twice. The panel's direct children are the fields, the standalone frames and the
    // group box, the last named by its caption.
    for (QWidget* child : form->Panel()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        order.append(child->objectName());
    // The base class's property first and once; no field for hidden, unlabelled or
    // display-only-by-name properties; the group box after the ungrouped fields.
    EXPECT_EQ(order.join(u' '),
              "Title Count Gain Port16 Level OptionalCount OptionalGain Enabled OptionalFlag Name Summary Transport Dtmf "
              "Secret Address Server Extra Detail AdvancedDetail Notes Big Tags Ghost Network");
    EXPECT_FALSE(form->DataFields().contains("Concealed"));
    EXPECT_FALSE(form->DataFields().contains("Unlabelled"));
    EXPECT_FALSE(form->DataFields().contains("Choices"));
}

// The table gives the expected editor class, label, width and first visibility of each listed
// property. Gain is annotated as "Gain:" and must come out without the colon; Port16 shows its
// annotated label "Port".
TEST_F(FieldGeneration, EditorLabelWidthAndVisibilityPerProperty)
{
    struct Row {
        const char* property;
        const char* editorClass;
        const char* label;
        int width; // 0: fills the row
        bool shownAtFirst;
    };
    // Three rows start hidden: Extra is advanced, Detail waits for Enabled, which is false at
    // first, and AdvancedDetail is held back by both.
    const Row rows[] = {
        {"Count", "QSpinBox", "Count", 125, true},
        {"Gain", "QDoubleSpinBox", "Gain", 0, true},
        {"Port16", "QSpinBox", "Port", 0, true},
        {"Level", "QSpinBox", "Level", 0, true},
        {"OptionalCount", "QLineEdit", "Optional count", 0, true},
        {"OptionalGain", "QLineEdit", "Optional gain", 0, true},
        {"Enabled", "QCheckBox", "Enabled", 0, true},
        {"OptionalFlag", "QCheckBox", "Optional flag", 0, true},
        {"Name", "QLineEdit", "Name", 0, true},
        {"Summary", "QLabel", "Summary", 0, true},
        {"Transport", "QComboBox", "Transport", 0, true},
        {"Dtmf", "GUI::Controls::NullableComboBox", "DTMF", 0, true},
        {"Secret", "QLineEdit", "Secret", 0, true},
        {"Address", "QComboBox", "Address", 0, true},
        {"Server", "GUI::DataForm::TemplateHost", "Server", 0, true},
        {"Extra", "QLineEdit", "Extra", 0, false},
        {"Detail", "QLineEdit", "Detail", 0, false},
        {"AdvancedDetail", "QLineEdit", "Advanced detail", 0, false},
        {"Notes", "QLineEdit", "Notes", 0, true},
        {"GroupedA", "QLineEdit", "Grouped A", 0, true},
        {"Big", "QLineEdit", "Big", 0, true},
        {"Tags", "QLineEdit", "Tags", 0, true},
    };
    load();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.property);
        QWidget* editor = editorOf(row.property);
        // Stops the test here, as the next line would otherwise go through a null pointer.
        ASSERT_TRUE(editor);
        EXPECT_STREQ(editor->metaObject()->className(), row.editorClass);
        DataField* field = form->DataFields().value(row.property);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->Label(), QString::fromLatin1(row.label));
        // The fixture's helper asks isHidden, not isVisible, so the answer is right although the
        // window is never shown.
        EXPECT_EQ(shown(row.property), row.shownAtFirst);
        // QWIDGETSIZE_MAX is Qt's value for a widget without a maximum width. A fixed width means
        // that minimum and maximum are the same, hence the second check for Count.
        EXPECT_EQ(editor->maximumWidth(), row.width ? row.width : QWIDGETSIZE_MAX);
        if (row.width) {
            EXPECT_EQ(editor->minimumWidth(), row.width);
        }
    }
    EXPECT_EQ(form->DataFields().value("Count")->Description(), "How many");
    EXPECT_EQ(editor<QLineEdit>("Secret")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(editor<QLineEdit>("Tags")->isReadOnly()) << "a list does not come back from text";
    EXPECT_FALSE(editor<QLineEdit>("Big")->isReadOnly());
    // Each spin box stays inside its type.
    EXPECT_EQ(editor<QSpinBox>("Port16")->maximum(), 65535);
    EXPECT_EQ(editor<QSpinBox>("Level")->maximum(), 255);
    EXPECT_EQ(editor<QSpinBox>("Level")->minimum(), 0);
    // A plain QSpinBox starts at 0, so negative counts can be entered only if the form widens the
    // range.
    EXPECT_EQ(editor<QSpinBox>("Count")->minimum(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(errors, QStringList{"Error loading item: Nope not found"}) << errors.join('\n').toStdString();
}

// Covers both directions for one editor after another. The values set before load must appear in
// the editors; after that the editors are operated and the object is read.
TEST_F(FieldGeneration, EditorsShowAndWriteTheirProperty)
{
    sample->SetCount(7);
    sample->SetGain(2.5);
    sample->SetOptionalCount(std::nullopt);
    sample->SetTitle("Lobby");
    sample->SetTransport(Types::SipTransportTypes::Tcp);
    sample->SetAddress("10.0.0.2");
    load();

    EXPECT_EQ(editor<QSpinBox>("Count")->value(), 7);
    EXPECT_DOUBLE_EQ(editor<QDoubleSpinBox>("Gain")->value(), 2.5);
    EXPECT_EQ(editor<QLineEdit>("OptionalCount")->text(), "");
    // Summary has no setter: its getter puts "Sample " before the title, so "Lobby" gives this
    // text.
    EXPECT_EQ(editor<QLabel>("Summary")->text(), "Sample Lobby");
    EXPECT_EQ(editor<QComboBox>("Transport")->currentText(), Types::EnumDisplayNames::friendlyName(Types::SipTransportTypes::Tcp));
    EXPECT_EQ(editor<QComboBox>("Address")->currentText(), "10.0.0.2");
    EXPECT_EQ(editor<QCheckBox>("OptionalFlag")->checkState(), Qt::PartiallyChecked) << "none is neither";

    // Nullable numbers go through text: a number writes it, anything else writes none.
    auto* optionalCount = editor<QLineEdit>("OptionalCount");
    // The keys arrive one at a time. After "-" the text is not yet a number and the property is
    // none; after "-5" it is -5.
    QTest::keyClicks(optionalCount, "-5");
    EXPECT_EQ(sample->OptionalCount(), -5);
    QTest::keyClicks(optionalCount, "x");
    EXPECT_EQ(sample->OptionalCount(), std::nullopt);
    EXPECT_EQ(optionalCount->text(), "-5x") << "what the operator typed stays";
    QTest::keyClicks(editor<QLineEdit>("OptionalGain"), "1.25");
    EXPECT_EQ(sample->OptionalGain(), 1.25);

    // QSpinBox limits 300 to its maximum of 255 before it reports a change, so the larger number
    // never reaches the quint8, where it would wrap to 44.
    editor<QSpinBox>("Level")->setValue(300);
    EXPECT_EQ(sample->Level(), 255) << "a spin box never writes outside its type";

    // Combo boxes write the chosen value; the empty choice of an optional enumeration is none.
    auto* dtmf = editor<GUI::Controls::NullableComboBox>("Dtmf");
    EXPECT_EQ(dtmf->Box().currentText(), "");
    dtmf->Box().setCurrentIndex(1);
    EXPECT_EQ(sample->Dtmf(), Types::DtmfTypes::Info);
    EXPECT_EQ(dtmf->Box().currentText(), Types::EnumDisplayNames::friendlyName(Types::DtmfTypes::Info));
    dtmf->ClearButton().click();
    EXPECT_EQ(sample->Dtmf(), std::nullopt);
    // No member has the value 7. The box must show it without replacing it, or opening the form
    // would alter the setting.
    sample->SetDtmf(static_cast<Types::DtmfTypes>(7));
    EXPECT_EQ(dtmf->Box().currentText(), "7") << "a value without a member shows as its number";
    EXPECT_EQ(static_cast<int>(*sample->Dtmf()), 7);
    auto* transport = editor<QComboBox>("Transport");
    // Qt emits activated when a person picks an entry, not when code sets the index, so the test
    // emits it by hand.
    emit transport->activated(0);
    EXPECT_EQ(sample->Transport(), Types::SipTransportTypes::Udp);
    auto* address = editor<QComboBox>("Address");
    EXPECT_EQ(address->itemText(0), "") << "a text may be none";
    // The blank entry takes index 0, so index 1 is the first of the sample's choices, 10.0.0.1.
    emit address->activated(1);
    EXPECT_EQ(sample->Address(), "10.0.0.1");

    // A three-state check box goes from partially checked to checked on a click, so none becomes
    // true and not false.
    editor<QCheckBox>("OptionalFlag")->click();
    EXPECT_EQ(sample->OptionalFlag(), true);
    // Nine billion does not fit into 32 bits, and QSpinBox works with int; that is why a qint64 is
    // edited as text.
    QTest::keyClicks(editor<QLineEdit>("Big"), "9000000000");
    EXPECT_EQ(sample->Big(), 9000000000LL);
    QTest::keyClicks(editor<QLineEdit>("Secret"), "pw");
    EXPECT_EQ(sample->Secret(), "pw");
}

TEST_F(FieldGeneration, EnumerationValueWithoutMemberShowsItsNumberAndIsKept)
{
    sample->SetTransport(static_cast<Types::SipTransportTypes>(9));
    load();
    auto* transport = editor<QComboBox>("Transport");
    EXPECT_EQ(transport->currentText(), "9");
    EXPECT_EQ(static_cast<int>(sample->Transport()), 9);
    sample->SetTransport(Types::SipTransportTypes::Udp);
    // While 9 was selected the box needed an additional entry for it; choosing Udp leaves the two
    // members.
    EXPECT_EQ(transport->count(), 2) << "the kept value's entry goes once a member is chosen";
}

TEST_F(FieldGeneration, ResetWritesTheTypesDefault)
{
    sample->SetCount(7);
    sample->SetOptionalCount(3);
    sample->SetName(QStringLiteral("x"));
    load();
    // These are the three properties annotated as resettable; the button is found by its object
    // name inside the field.
    for (const char* property : {"Count", "OptionalCount", "Name"})
        form->DataFields().value(property)->findChild<QPushButton*>("Reset")->click();
    // The default depends on the property's type: a plain number goes to 0, while the two
    // optionals become absent, not 0 or an empty text.
    EXPECT_EQ(sample->Count(), 0);
    EXPECT_EQ(sample->OptionalCount(), std::nullopt);
    EXPECT_EQ(sample->Name(), std::nullopt);
    EXPECT_EQ(editor<QSpinBox>("Count")->value(), 0);
    EXPECT_EQ(form->DataFields().value("Count")->findChild<QPushButton*>("Reset")->text(), "Reset");
}

TEST_F(FieldGeneration, HostAndPortTemplateWinsOverAPropertyTemplate)
{
    int propertyTemplateUses = 0;
    // Captures the local counter by reference, which is sound only while the test body runs. It is
    // expected never to be called, as the template for the property's type takes precedence.
    form->PropertyTemplates().insert("PropertyServer", [&](const GUI::ViewModelPtr&) {
        ++propertyTemplateUses;
        return new QLabel("page's own");
    });
    form->PropertyTemplates().insert("PropertyTitle", [](const GUI::ViewModelPtr& context) {
        auto* label = new QLabel(context->DisplayString());
        label->setObjectName("PageTitle");
        return label;
    });
    sample->Server()->SetHostName("pbx");
    load();
    EXPECT_EQ(propertyTemplateUses, 0);
    auto* host = editor<TemplateHost>("Server");
    ASSERT_TRUE(host);
    auto* location = qobject_cast<IpLocationEditor*>(host->Editor());
    ASSERT_TRUE(location);
    EXPECT_EQ(location->HostEdit()->text(), "pbx");
    EXPECT_EQ(location->PortEdit()->text(), "5060");
    EXPECT_FALSE(location->ResetButton()->isEnabled());
    // The key is added after the existing text, so 5060 becomes 50601, which is still a valid port
    // and is written at once.
    QTest::keyClicks(location->PortEdit(), "1");
    EXPECT_EQ(sample->Server()->Port(), 50601);
    EXPECT_TRUE(location->ResetButton()->isEnabled());
    // Returns to 5060, the port the sample gives its location on construction; the button is
    // enabled only while the port differs from it.
    location->ResetButton()->click();
    EXPECT_EQ(location->PortEdit()->text(), "5060");

    // Empties the host and types again, to show that the port part comes back with a host and is
    // not hidden for good.
    location->HostEdit()->clear();
    QTest::keyClicks(location->HostEdit(), "x");
    EXPECT_FALSE(location->PortEdit()->isHidden());
    location->HostEdit()->selectAll();
    QTest::keyClick(location->HostEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(location->PortEdit()->isHidden()) << "no host, no port part";
    EXPECT_TRUE(location->ResetButton()->isHidden());

    // The per-property template of a property without a type template is used, with the item.
    auto* title = form->DataFields().value("Title")->findChild<QLabel*>("PageTitle");
    ASSERT_TRUE(title);
    // "Sample" is the display string of the loaded object, which proves that the template was
    // handed the item.
    EXPECT_EQ(title->text(), "Sample");
}

// Two conditions decide together: an advanced field needs the toggle, a controlled one needs its
// member to be true, and AdvancedDetail needs both. Changes to Enabled take effect without loading
// the item again.
TEST_F(FieldGeneration, VisibilityFollowsTheControllingMemberAndTheAdvancedToggle)
{
    load();
    EXPECT_TRUE(form->HasAdvancedProperties());
    EXPECT_FALSE(form->AdvancedButton()->isHidden());
    EXPECT_EQ(form->AdvancedButton()->text(), "Show All Fields");
    EXPECT_FALSE(shown("Detail"));
    sample->SetEnabled(true);
    EXPECT_TRUE(shown("Detail"));
    EXPECT_FALSE(shown("AdvancedDetail")) << "stays collapsed while advanced properties are hidden";
    EXPECT_FALSE(shown("Extra"));

    form->ShowAdvancedCommand().Execute();
    EXPECT_EQ(form->AdvancedButton()->text(), "Hide Advanced Properties");
    EXPECT_TRUE(shown("Extra"));
    EXPECT_TRUE(shown("AdvancedDetail"));
    sample->SetEnabled(false);
    EXPECT_FALSE(shown("AdvancedDetail"));
    EXPECT_FALSE(shown("Detail"));
    EXPECT_TRUE(shown("Extra"));

    form->ShowAdvancedCommand().Execute();
    // The caption after hiding differs from the "Show All Fields" of a form whose button has not
    // been used yet.
    EXPECT_EQ(form->AdvancedButtonText(), "Show Advanced Properties");
    EXPECT_FALSE(shown("Extra"));

    // A new item starts with advanced properties hidden again.
    form->ShowAdvancedCommand().Execute();
    form->SetCurrentItem(std::make_shared<FormSample>());
    EXPECT_FALSE(form->ShowAdvancedProperties());
    EXPECT_FALSE(shown("Extra"));
}

// Two toggles and a change of Enabled give the form further occasions to look for the missing
// member; the report made while loading must stay the only one.
TEST_F(FieldGeneration, MissingControllingMemberCountsAsTrueAndIsReportedOnce)
{
    load();
    EXPECT_TRUE(shown("Ghost"));
    form->ShowAdvancedCommand().Execute();
    form->ShowAdvancedCommand().Execute();
    sample->SetEnabled(true);
    EXPECT_EQ(errors, QStringList{"Error loading item: Nope not found"});
}

// The editor moves out of its field into a frame placed directly on the panel. The field still
// exists and can be looked up, but it is hidden and has no content, so ShownFor has to return the
// frame.
TEST_F(FieldGeneration, StandaloneEditorTakesItsFieldsPlace)
{
    load();
    QWidget* notes = form->ShownFor("Notes");
    ASSERT_TRUE(notes);
    EXPECT_FALSE(qobject_cast<DataField*>(notes));
    EXPECT_EQ(notes->parentWidget(), form->Panel());
    EXPECT_EQ(notes->layout()->contentsMargins(), QMargins(0, 8, 0, 0));
    DataField* field = form->DataFields().value("Notes");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Content(), nullptr);
    EXPECT_TRUE(field->isHidden());
    QTest::keyClicks(editor<QLineEdit>("Notes"), "n");
    EXPECT_EQ(sample->Notes(), "n");
}

TEST_F(FieldGeneration, GroupedFieldsGoIntoOneBoxPerCaption)
{
    load();
    ASSERT_EQ(form->FieldGroupBoxes().size(), 1);
    GUI::Controls::GroupBox* box = form->FieldGroupBoxes().value("Network");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Header(), "Network");
    EXPECT_EQ(form->DataFields().value("GroupedA")->parentWidget(), box);
    EXPECT_EQ(form->DataFields().value("GroupedB")->parentWidget(), box);
    // Clearing the item must also empty the map of boxes, or it would keep pointers to widgets of
    // the previous item.
    form->SetCurrentItem(nullptr);
    EXPECT_TRUE(form->FieldGroupBoxes().isEmpty());
}

TEST_F(FieldGeneration, ItemWithoutFieldsAndNullItemStillRaiseCurrentItemChanged)
{
    int changes = 0;
    QObject::connect(form, &QivDataForm::CurrentItemChanged, [&] { ++changes; });
    // This item gives the form no fields to make; the signal must be raised for it all the same,
    // and again for null.
    form->SetCurrentItem(TestSupport::TestViewModel::Create("plain"));
    form->SetCurrentItem(nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form->Panel(), nullptr);
    EXPECT_FALSE(form->HasAdvancedProperties());
    EXPECT_TRUE(form->AdvancedButton()->isHidden());
}

// Pins the defaults of a form before an item is set. Commit and cancel are unavailable until there
// is an edit, while the advanced toggle can be used from the start.
TEST_F(FieldGeneration, FreshFormState)
{
    EXPECT_TRUE(form->AutoCommit());
    EXPECT_TRUE(form->AutoEdit());
    EXPECT_TRUE(form->AutoGenerateFields());
    EXPECT_TRUE(form->OverrideValidation());
    EXPECT_TRUE(form->DisableParentTabControlsOnEdit());
    EXPECT_FALSE(form->ChangingItem());
    EXPECT_FALSE(form->CommitCommand().CanExecute());
    EXPECT_FALSE(form->CancelCommand().CanExecute());
    EXPECT_TRUE(form->ShowAdvancedCommand().CanExecute());
    EXPECT_EQ(form->AdvancedButtonText(), "Show All Fields");
    EXPECT_EQ(form->LabelForeground().color(), QColor(Qt::black));
    // GetDefault is static and returns a value of the very type asked for; an optional yields
    // none, not an optional that holds 0.
    EXPECT_EQ(QivDataForm::GetDefault(QMetaType::fromType<qint32>()).value<qint32>(), 0);
    EXPECT_EQ(QivDataForm::GetDefault(QMetaType::fromType<Types::DtmfTypes>()).value<Types::DtmfTypes>(), Types::DtmfTypes::Rfc2833);
    EXPECT_EQ(QivDataForm::GetDefault(QMetaType::fromType<std::optional<qint32>>()).value<std::optional<qint32>>(), std::nullopt);
}

// The item is still set, but no panel is built; the setting has to be changed before load to have
// this effect.
TEST_F(FieldGeneration, WithoutAutoGenerateFieldsNoFieldsAreMade)
{
    form->SetAutoGenerateFields(false);
    load();
    EXPECT_EQ(form->Panel(), nullptr);
    EXPECT_TRUE(form->DataFields().isEmpty());
}

TEST_F(FieldGeneration, AFieldThatFailsIsReportedWithoutItsDetailAndTheOthersStay)
{
    // A template that throws stands for any failure while one field is made.
    form->PropertyTemplates().insert("PropertyTitle", [](const GUI::ViewModelPtr&) -> QWidget* {
        // The exception must be caught for this one field: the form reports its text and goes on
        // with the next property.
        throw std::runtime_error("no title editor");
    });
    load();
    // Title is the first field made, so its error comes first. The missing member of Ghost is
    // reported as well, which is why the next line filters the list by its prefix.
    EXPECT_EQ(errors.first(), "Error generating form: no title editor");
    EXPECT_EQ(errors.filter("Error generating form").size(), 1);
    EXPECT_EQ(form->ShownFor("Title"), nullptr);
    EXPECT_TRUE(form->ShownFor("Count"));
}

} // namespace

namespace {

// Typing writes the title, the object announces the change, and the handler swaps the item while
// the old editor is still inside its own signal. Deleting that editor on the spot would return
// into a destroyed widget.
TEST_F(FieldGeneration, AnEditorsOwnSignalMayReplaceTheItem)
{
    load();
    auto* title = editor<QLineEdit>("Title");
    // The form is the context object, so the connection ends with it. The fixture still holds the
    // old sample, which can therefore be read after the swap.
    QObject::connect(sample.get(), &FormSample::PropertyChanged, form, [this](const QString& name) {
        if (name == "Title")
            form->SetCurrentItem(std::make_shared<FormSample>());
    });
    QTest::keyClicks(title, "x");
    EXPECT_NE(form->CurrentItem(), sample);
    EXPECT_EQ(sample->Title(), "x");
    // Lets work queued by the swap run inside the test, so a late use of the old widgets would
    // show up here.
    QCoreApplication::processEvents();
}

} // namespace
