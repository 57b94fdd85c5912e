// What every configuration class gets by binding its properties to its record: the record comes back
// through the object unchanged, a cancelled edit restores every property it could change, a merge
// copies them all, and every annotation row names a real property. The edits run twice: on a new
// object of each class, and on every object of a whole loaded site.

#include "core/BindingRegistry.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/AnnotationRegistry.h"
#include "config/devices/AudioZone.h"
#include "config/devices/BrantisNoiseSensor.h"
#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/Device.h"
#include "config/devices/ambient/BrantisAmbient.h"
#include "config/devices/ambient/CrovelAmbient.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "model/records/TouchMicTemplate.h"
#include "model/records/TouchMicTemplateActionButton.h"
#include "support/ConfigurationFixture.h"
#include "support/FakeMorv.h"
#include "support/PropertyMutation.h"
#include "support/RecordDifference.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/TransferForms.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>

namespace {

using GUI::BindingRegistry;

/// The values of the object's edited properties, by name: what a class leaves out of its edits
/// (a value the device reports, say) is no property a cancel must restore.
QList<std::pair<QByteArray, QVariant>> editedValues(GUI::QivViewModelBase& object)
{
    QList<std::pair<QByteArray, QVariant>> values;
    for (const QMetaProperty& property : object.EditedProperties())
        values.append({property.name(), property.read(&object)});
    return values;
}

/// Gives every edited property a value unlike its current one; names the ones it could not change.
QStringList changeEveryProperty(GUI::QivViewModelBase& object)
{
    QStringList unchanged;
    for (const auto& [name, value] : editedValues(object)) {
        const auto changed = TestSupport::ChangedValue(value);
        if (!changed) {
            if (!TestSupport::IsObjectReference(value.metaType()))
                unchanged.append(QString::fromLatin1(name) + " (" + value.metaType().name() + ")");
            continue;
        }
        object.setProperty(name.constData(), *changed);
    }
    return unchanged;
}

std::vector<const BindingRegistry::Entry*> boundClasses()
{
    std::vector<const BindingRegistry::Entry*> entries;
    for (const auto& entry : BindingRegistry::All())
        entries.push_back(&entry);
    return entries;
}

/// The root and every object it owns at any depth, parents first, each once.
GUI::ViewModelList everyObject(const std::shared_ptr<GUI::QivViewModelBase>& root)
{
    GUI::ViewModelList objects{root};
    QSet<const void*> seen{root.get()};
    for (qsizetype i = 0; i < objects.size(); ++i) {
        for (const auto& owned : objects[i]->OwnedObjects()) {
            if (owned && !seen.contains(owned.get())) {
                seen.insert(owned.get());
                objects.append(owned);
            }
        }
    }
    return objects;
}

/// Reads what the pages show while the object's edit is open, where a read refits what the edit
/// did not write itself: the devices of a root fit their network-audio modules to the root's
/// sound card as they are read.
void readWhatTheEditShows(GUI::QivViewModelBase& object)
{
    if (auto* site = qobject_cast<ConfigurationObjects::Morv*>(&object)) {
        for (const auto& device : site->DeviceList())
            (void)device->DanteModules();
    }
}

/// The fixture site, its first touch template given a page of a kind the console lays out (the
/// fixture's own pages are of an unknown kind, without objects) with a button moved and resized
/// off the kind's grid: what turning the template does to a layout shows in its record.
Model::Morv fixtureRecord()
{
    namespace Touch = Model::MicTemplates;
    Model::Morv record = ConfigurationFixture::build();
    if (!record.TouchMicTemplates || record.TouchMicTemplates->isEmpty())
        return record;
    Touch::TouchMicTemplateActionButton button;
    button.ID = 1;
    button.Left = 37;
    button.Top = 41;
    button.Width = 203;
    button.Height = 97;
    button.Caption = QStringLiteral("Moved");
    Touch::TouchMicTemplatePage page;
    page.PageTypeName = QStringLiteral("4Button");
    page.PageNumber = 2;
    page.Width = 800;
    page.Height = 424;
    page.Buttons = QList<Touch::TouchMicTemplateActionButton>{button};
    auto& pages = (*record.TouchMicTemplates)[0].Pages;
    if (!pages)
        pages.emplace();
    pages->append(page);
    return record;
}

std::shared_ptr<ConfigurationObjects::Morv> loadFixture()
{
    const auto carried = TransferForms::throughJson(fixtureRecord());
    EXPECT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    return TestSupport::LoadSite(carried.record.value_or(Model::Morv{}));
}

// Why a class sits out the tests that need an object of it.
constexpr const char* notMadeFromASystem =
    "the class has no constructor from a system alone (its binding's Create is empty), no owner "
    "below makes one, and the fixture site holds no object of it";

/// Bases that bind the rows their kinds share: no object is of the base alone, and each kind
/// runs these tests under its own name.
const QHash<QByteArray, const char*>& abstractBases()
{
    static const QHash<QByteArray, const char*> bases{
        {"ConfigurationObjects::Devices::Zone", "a zone is an audio, relay or other zone kind; Zone itself is abstract"},
        {"ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage",
         "a page is of one page kind; TouchMicTemplatePage itself is abstract"},
    };
    return bases;
}

/// Makes an object of a class that only an owner makes, with a new owner of its own from
/// `system`, which `owners` keeps for as long as the test runs.
using OwnerMade = std::function<std::shared_ptr<GUI::QivViewModelBase>(ConfigurationObjects::IMorv* system,
                                                                       std::vector<std::shared_ptr<void>>& owners)>;

template <class Owner>
Owner* kept(std::shared_ptr<Owner> owner, std::vector<std::shared_ptr<void>>& owners)
{
    owners.push_back(owner);
    return owner.get();
}

const QHash<QByteArray, OwnerMade>& ownerMade()
{
    namespace Devices = ConfigurationObjects::Devices;
    using Devices::AudioZone;
    using Devices::Device;
    static const QHash<QByteArray, OwnerMade> table{
        {"ConfigurationObjects::Devices::IntercomButtonAction",
         [](auto* system, auto& owners) { return std::make_shared<Devices::IntercomButtonAction>(kept(std::make_shared<Device>(system), owners)); }},
        {"ConfigurationObjects::Devices::BrantisNoiseSensorGroup",
         [](auto* system, auto& owners) { return std::make_shared<Devices::BrantisNoiseSensorGroup>(kept(std::make_shared<Device>(system), owners)); }},
        {"ConfigurationObjects::Devices::BrantisNoiseSensor",
         [](auto* system, auto& owners) {
             auto* device = kept(std::make_shared<Device>(system), owners);
             return std::make_shared<Devices::BrantisNoiseSensor>(kept(std::make_shared<Devices::BrantisNoiseSensorGroup>(device), owners), 1);
         }},
        {"ConfigurationObjects::Devices::Ambient::BrantisAmbient",
         [](auto* system, auto& owners) { return std::make_shared<Devices::Ambient::BrantisAmbient>(kept(std::make_shared<AudioZone>(system), owners)); }},
        {"ConfigurationObjects::Devices::Ambient::CrovelAmbient",
         [](auto* system, auto& owners) { return std::make_shared<Devices::Ambient::CrovelAmbient>(kept(std::make_shared<AudioZone>(system), owners)); }},
        {"ConfigurationObjects::Devices::EQ::SoundMaskEQObject",
         [](auto* system, auto& owners) { return std::make_shared<Devices::EQ::SoundMaskEQObject>(kept(std::make_shared<AudioZone>(system), owners), 2); }},
    };
    return table;
}

class BoundClass : public ::testing::TestWithParam<const BindingRegistry::Entry*> {
protected:
    ~BoundClass() override
    {
        if (sites.empty())
            return;
        ConfigurationObjects::Devices::Device::SetRefreshActionList(refreshBefore);
        GUI::Messages::SetDialogHost(nullptr);
    }

    void SetUp() override
    {
        if (const char* why = abstractBases().value(GetParam()->Type->className()))
            GTEST_SKIP() << why;
    }

    std::shared_ptr<GUI::QivViewModelBase> create()
    {
        if (GetParam()->Create)
            return GetParam()->Create(root.get());
        if (const auto made = ownerMade().constFind(GetParam()->Type->className()); made != ownerMade().constEnd())
            return (*made)(root.get(), owners);
        return madeByItsOwner();
    }

    /// An object of a class only its owner makes (a zone of its device, a band of its EQ): the
    /// first of its kind in a newly loaded fixture site, which the test keeps; none when the site
    /// holds none.
    std::shared_ptr<GUI::QivViewModelBase> madeByItsOwner()
    {
        if (sites.empty())
            GUI::Messages::SetDialogHost(host);
        sites.push_back(loadFixture());
        for (const auto& object : everyObject(sites.back())) {
            if (object->metaObject() == GetParam()->Type)
                return object;
        }
        return nullptr;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    const bool refreshBefore = ConfigurationObjects::Devices::Device::RefreshActionList();
    std::vector<std::shared_ptr<ConfigurationObjects::Morv>> sites;
    std::vector<std::shared_ptr<void>> owners;
};

std::string className(const ::testing::TestParamInfo<const BindingRegistry::Entry*>& info)
{
    std::string name = info.param->Type->className();
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

TEST(ConfigurationClasses, TheClassesRegisterTheirBindings)
{
    EXPECT_FALSE(BindingRegistry::All().isEmpty());
}

TEST_P(BoundClass, TheRecordComesBackThroughTheObject)
{
    if (!GetParam()->Create && !ownerMade().contains(GetParam()->Type->className()))
        GTEST_SKIP() << "an object a loaded site's owner made takes only what its owner allows (a level's range, the band "
                        "types of its EQ, the settings of its device's SIP mode), not every sample value";
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    EXPECT_EQ(GetParam()->RoundTrip(*object), QStringList());
}

TEST_P(BoundClass, CancelWithoutAnEditChangesNothing)
{
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    const auto before = editedValues(*object);
    object->MarkClean();
    object->BeginEdit();
    object->CancelEdit();
    EXPECT_EQ(editedValues(*object), before);
    EXPECT_FALSE(object->GetIsDirty()) << "a cancel with nothing edited marks nothing changed";
}

TEST_P(BoundClass, CancelRestoresEveryEditedProperty)
{
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    const auto before = editedValues(*object);
    const auto& entry = *GetParam();
    // The record shows what the properties do not: values a getter hides, children an edit made.
    const std::any recordBefore = entry.Written ? entry.Written(*object) : std::any();
    const qsizetype ownedBefore = object->OwnedObjects().size();
    object->BeginEdit();
    EXPECT_EQ(changeEveryProperty(*object), QStringList()) << "types without a rule in PropertyMutation.cpp";
    object->CancelEdit();
    const auto after = editedValues(*object);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i].second == before[i].second) << before[i].first.constData();
    if (entry.Written) {
        EXPECT_EQ(entry.DifferingFields(recordBefore, entry.Written(*object)), QStringList()) << "record fields not restored";
    }
    EXPECT_EQ(object->OwnedObjects().size(), ownedBefore) << "children the edits made outlive the cancel";
}

TEST_P(BoundClass, MergeCopiesEveryEditedProperty)
{
    const auto source = create();
    const auto target = create();
    if (!source || !target)
        GTEST_SKIP() << notMadeFromASystem;
    changeEveryProperty(*source);
    // What makes an object itself (its ID, its type) may stay out of a merge; the class says so.
    // The target takes those from the source first, as a merge of a discovered object into a
    // configured one of the same kind meets them, so that the merged values can apply.
    QList<QByteArray> mergedNames;
    for (const QMetaProperty& property : target->MergedProperties())
        mergedNames.append(property.name());
    for (const auto& [name, value] : editedValues(*source)) {
        if (!mergedNames.contains(name))
            target->setProperty(name.constData(), value);
    }
    target->MergeFrom(*source);
    const auto expected = editedValues(*source);
    const auto merged = editedValues(*target);
    ASSERT_EQ(merged.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (mergedNames.contains(expected[i].first)) {
            EXPECT_TRUE(merged[i].second == expected[i].second) << expected[i].first.constData();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, BoundClass, ::testing::ValuesIn(boundClasses()), className);

TEST(ConfigurationClasses, EveryAnnotationRowNamesAProperty)
{
    for (const QMetaObject* type : GUI::DataAnnotations::AnnotationRegistry::AnnotatedClasses()) {
        for (const auto& [name, annotations] : GUI::DataAnnotations::AnnotationRegistry::TableOf(*type)->Properties()) {
            EXPECT_GE(type->indexOfProperty(name.toLatin1().constData()), 0) << type->className() << "." << name.toStdString();
            // A relation names a property of the same object.
            if (annotations.RelatedProperty) {
                EXPECT_GE(type->indexOfProperty(annotations.RelatedProperty->PropertyName.toLatin1().constData()), 0)
                    << type->className() << "." << name.toStdString() << " relates to " << annotations.RelatedProperty->PropertyName.toStdString();
            }
        }
    }
}

// A label key the catalogue lacks makes every form over the class fail to build.
TEST(ConfigurationClasses, EveryDisplayKeyIsInTheCatalogue)
{
    for (const QMetaObject* type : GUI::DataAnnotations::AnnotationRegistry::AnnotatedClasses()) {
        for (const auto& [name, annotations] : GUI::DataAnnotations::AnnotationRegistry::TableOf(*type)->Properties()) {
            if (!annotations.Display || !annotations.Display->ResourceType)
                continue;
            const auto where = std::string(type->className()) + "." + name.toStdString();
            EXPECT_NO_THROW((void)annotations.Display->GetName()) << where;
            EXPECT_NO_THROW((void)annotations.Display->GetDescription()) << where;
        }
    }
}

// ---- Every object of a loaded site ----
// A new object of a test double lacks what a load gives (children built from the record,
// references resolved against a real root, values repaired on first read), so every object of the
// fixture site, loaded as a load does it, begins and cancels an edit too.
class LoadedSite : public ::testing::Test {
protected:
    LoadedSite() { GUI::Messages::SetDialogHost(host); }
    ~LoadedSite() override
    {
        // A load switches the process's action-list refresh on; the tests of single devices
        // after this one start from the switch as it was.
        ConfigurationObjects::Devices::Device::SetRefreshActionList(refreshBefore);
        GUI::Messages::SetDialogHost(nullptr);
    }

    /// "Class.Property" for each property whose value differs.
    static QStringList differing(const GUI::QivViewModelBase& object, const QList<std::pair<QByteArray, QVariant>>& before,
                                 const QList<std::pair<QByteArray, QVariant>>& after)
    {
        const QString name = QString::fromLatin1(object.metaObject()->className());
        if (before.size() != after.size())
            return {name + QStringLiteral(" (property count)")};
        QStringList names;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (!(before[i].second == after[i].second))
                names.append(name + u'.' + QString::fromLatin1(before[i].first));
        return names;
    }

    /// Each text with how often it came up, so that a fault of a class shows once.
    static std::string counted(const QStringList& texts)
    {
        QMap<QString, int> counts;
        for (const auto& text : texts)
            ++counts[text];
        QStringList lines;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            lines.append(it.key() + QStringLiteral(" (%1)").arg(it.value()));
        return lines.join(u'\n').toStdString();
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    const bool refreshBefore = ConfigurationObjects::Devices::Device::RefreshActionList();
    std::shared_ptr<ConfigurationObjects::Morv> root = loadFixture();
};

TEST_F(LoadedSite, ACancelWithNothingEditedChangesNoObject)
{
    const GUI::ViewModelList objects = everyObject(root);
    ASSERT_GT(objects.size(), 100);
    // The first read of every value settles what a getter repairs.
    QHash<const void*, QList<std::pair<QByteArray, QVariant>>> before;
    for (const auto& object : objects)
        editedValues(*object);
    for (const auto& object : objects)
        before.insert(object.get(), editedValues(*object));
    QStringList changed;
    for (const auto& object : objects) {
        object->BeginEdit();
        object->CancelEdit();
        changed.append(differing(*object, before.value(object.get()), editedValues(*object)));
    }
    EXPECT_TRUE(changed.isEmpty()) << "a cancel changed its own object:\n" << counted(changed);
    QStringList elsewhere;
    for (const auto& object : objects)
        elsewhere.append(differing(*object, before.value(object.get()), editedValues(*object)));
    EXPECT_TRUE(elsewhere.isEmpty()) << "after every cancel, objects differ:\n" << counted(elsewhere);
}

TEST_F(LoadedSite, CancelsThatEditedNothingLeaveTheSiteClean)
{
    const GUI::ViewModelList objects = everyObject(root);
    for (const auto& object : objects)
        editedValues(*object);
    root->MarkClean();
    QStringList dirtied;
    for (const auto& object : objects) {
        object->BeginEdit();
        object->CancelEdit();
        if (object->IsDirty())
            dirtied.append(QString::fromLatin1(object->metaObject()->className()));
    }
    EXPECT_TRUE(dirtied.isEmpty()) << "a cancel dirtied its own object:\n" << counted(dirtied);
    QStringList dirtyAfterwards;
    for (const auto& object : root->GetDirtyObjects())
        if (object && object->IsDirty())
            dirtyAfterwards.append(QString::fromLatin1(object->metaObject()->className()));
    EXPECT_TRUE(dirtyAfterwards.isEmpty()) << "after every cancel, dirty:\n" << counted(dirtyAfterwards);
    EXPECT_FALSE(root->GetIsDirty());
}

TEST_F(LoadedSite, ACancelAfterEditingEveryPropertyRestoresEachObject)
{
    const GUI::ViewModelList objects = everyObject(root);
    QStringList unrestored;
    QStringList noRule;
    // The first read of every value settles what a getter repairs.
    for (const auto& object : objects)
        editedValues(*object);

    // The site's record shows what the properties do not: values a getter hides, children and
    // actions an edit made anywhere in the site. Writing it out is slow, so the objects go by
    // class and the site is compared once after each class.
    QList<GUI::ViewModelList> byClass;
    QHash<const QMetaObject*, qsizetype> groupOf;
    for (const auto& object : objects) {
        if (!groupOf.contains(object->metaObject())) {
            groupOf.insert(object->metaObject(), byClass.size());
            byClass.append(GUI::ViewModelList());
        }
        byClass[groupOf.value(object->metaObject())].append(object);
    }
    QStringList siteChanged;
    QStringList firstChange;
    Model::Morv site = TestSupport::WrittenSite(*root);
    for (const auto& group : byClass) {
        for (const auto& object : group) {
            const auto before = editedValues(*object);
            object->BeginEdit();
            noRule.append(changeEveryProperty(*object));
            readWhatTheEditShows(*object);
            object->CancelEdit();
            unrestored.append(differing(*object, before, editedValues(*object)));
        }
        Model::Morv after = TestSupport::WrittenSite(*root);
        for (const auto& difference : TestSupport::allDifferences(site, after)) {
            const QString where = QString::fromLatin1(group.front()->metaObject()->className()) + u' ' +
                                  QString(difference.path).replace(QRegularExpression(QStringLiteral("\\[\\d+\\]")), QStringLiteral("[]"));
            if (!siteChanged.contains(where))
                firstChange.append(where + QStringLiteral(": ") + difference.expected + QStringLiteral(" became ") + difference.actual);
            siteChanged.append(where);
        }
        site = std::move(after);
    }
    EXPECT_TRUE(noRule.isEmpty()) << "types without a rule in PropertyMutation.cpp:\n" << counted(noRule);
    EXPECT_TRUE(unrestored.isEmpty()) << "not restored by a cancel:\n" << counted(unrestored);
    EXPECT_TRUE(siteChanged.isEmpty()) << "the site's record after a cancel, by the class cancelled:\n" << counted(siteChanged)
                                      << "\nthe first of each:\n" << firstChange.join(u'\n').toStdString();
}

} // namespace

namespace {

// A device found on the network is merged into the configured one it matches: every object under
// the devices of a second load of the site, each property changed, merges into its counterpart of
// the first, which must then read as the source does for every property its class merges. A
// reference to another object resolves against the object's own root, so only the ID it stores
// is compared.
TEST_F(LoadedSite, AMergeOfEveryDeviceObjectTakesWhatItsClassMerges)
{
    const auto discovered = loadFixture();
    const auto under = [](ConfigurationObjects::Morv& site) {
        GUI::ViewModelList objects;
        for (const auto& device : site.DeviceList())
            if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(device))
                objects.append(everyObject(object));
        return objects;
    };
    const GUI::ViewModelList targets = under(*root);
    const GUI::ViewModelList sources = under(*discovered);
    ASSERT_EQ(targets.size(), sources.size());
    ASSERT_GT(targets.size(), 100);
    for (const auto& object : targets)
        editedValues(*object);
    for (const auto& object : sources)
        editedValues(*object);
    QStringList unlike;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        auto& target = *targets[i];
        auto& source = *sources[i];
        ASSERT_STREQ(target.metaObject()->className(), source.metaObject()->className()) << i;
        changeEveryProperty(source);
        QList<QByteArray> merged;
        for (const QMetaProperty& property : target.MergedProperties())
            merged.append(property.name());
        for (const auto& [name, value] : editedValues(source))
            if (!merged.contains(name))
                target.setProperty(name.constData(), value);
        target.MergeFrom(source);
        const auto expected = editedValues(source);
        const auto after = editedValues(target);
        for (qsizetype k = 0; k < expected.size() && k < after.size(); ++k) {
            if (!merged.contains(expected[k].first) || TestSupport::IsObjectReference(expected[k].second.metaType()))
                continue;
            if (!(after[k].second == expected[k].second))
                unlike.append(QString::fromLatin1(target.metaObject()->className()) + u'.' + QString::fromLatin1(expected[k].first));
        }
    }
    EXPECT_TRUE(unlike.isEmpty()) << "unlike the source after a merge:\n" << counted(unlike);
}

} // namespace
