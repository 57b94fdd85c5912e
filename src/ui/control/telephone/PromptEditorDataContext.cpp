#include "ui/control/telephone/PromptEditorDataContext.h"

#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ViewModels {

namespace {

using namespace GUI::DataAnnotations;

/// A prompt slot of the form: its label and tooltip keys, the prompt lookup, a reset button.
PropertyAnnotations slotField(const char* label, const char* tooltip)
{
    return {.Display = DisplayAttribute::FromCatalogue(QString::fromLatin1(label), QString::fromLatin1(tooltip)),
            .Resettable = ResettableAttribute(),
            .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = QStringLiteral("TelephonePrompts"),
                                                        .ItemDisplayMemberPath = QStringLiteral("DisplayString")}};
}

const AnnotationRegistration<PromptEditorDataContext> annotations{AnnotationTable{{
    {"Extension", {.Hidden = HiddenAttribute()}},
    {"TelephonePrompts", {.Hidden = HiddenAttribute()}},
    {"DisplayString", {.Hidden = HiddenAttribute()}},
    {"TalkPrompt", slotField("TalkPrompt", "ttTalkPrompt")},
    {"GoodbyePrompt", slotField("GoodbyePrompt", "ttGoodbyePrompt")},
    {"EventInitiatedPrompt", slotField("EventInitiatedPrompt", "ttEventInitiatedPrompt")},
    {"PasswordEntryPrompt", slotField("PasswordEntryPrompt", "ttPasswordEntryPrompt")},
    {"IncorrectPasswordPrompt", slotField("IncorrectPasswordPrompt", "ttIncorrectPasswordPrompt")},
    {"WaitingOnHostPrompt", slotField("WaitingOnHostPrompt", "ttWaitingOnHostPrompt")},
    {"CannotStartAnnouncementPrompt", slotField("CannotStartAnnouncementPrompt", "ttCannotStartAnnouncementPrompt")},
    {"ErrorOccurredPrompt", slotField("ErrorOccurredPrompt", "ttErrorOccurredPrompt")},
}}};

/// The prompts are held through their interface: the form's lookup reaches them as objects, and
/// writes the chosen object back as a prompt.
void registerPromptHolders()
{
    using TakePtr = PromptEditorDataContext::TakePtr;
    using TakeList = QList<TakePtr>;
    if (QMetaType::hasRegisteredConverterFunction<TakePtr, GUI::ViewModelPtr>())
        return;
    QMetaType::registerConverter<TakePtr, GUI::ViewModelPtr>(
        [](const TakePtr& take) { return std::dynamic_pointer_cast<GUI::QivViewModelBase>(take); });
    QMetaType::registerConverter<GUI::ViewModelPtr, TakePtr>(
        [](const GUI::ViewModelPtr& object) { return std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IMorvTake>(object); });
    if (!QMetaType::hasRegisteredConverterFunction<TakeList, GUI::ViewModelList>())
        QMetaType::registerConverter<TakeList, GUI::ViewModelList>([](const TakeList& takes) {
            GUI::ViewModelList objects;
            for (const TakePtr& take : takes)
                if (auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(take))
                    objects.append(object);
            return objects;
        });
}

} // namespace

PromptEditorDataContext::PromptEditorDataContext(ExtensionPtr extension) : m_extension(std::move(extension))
{
    registerPromptHolders();
    auto* owner = m_extension ? m_extension->Owner() : nullptr;
    ConfigurationObjects::IMorv* system = owner ? owner->ParentSystem() : nullptr;
    if (system)
        m_prompts = system->TelephonePrompts().items();
    // A new view model is no change of the configuration.
    MarkClean();
}

void PromptEditorDataContext::writeSlot(TakePtr (Extension::*read)(), void (Extension::*write)(const TakePtr&), const TakePtr& value,
                                        const QString& name)
{
    if (!m_extension || (m_extension.get()->*read)() == value)
        return;
    (m_extension.get()->*write)(value);
    // The extension is the one changed: it marks itself; this object only tells its field.
    TrackPropertyChanged(false, name);
}

} // namespace ViewModels
