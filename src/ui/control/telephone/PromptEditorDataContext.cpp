#include "ui/control/telephone/PromptEditorDataContext.h"

#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "core/IMorv.h"
#include "core/ObjectHolders.h"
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

} // namespace

PromptEditorDataContext::PromptEditorDataContext(ExtensionPtr extension) : m_extension(std::move(extension))
{
    // The prompts are held by their interface: the form reaches them as objects.
    GUI::ObjectHolders::RegisterInterface<ConfigurationObjects::Interfaces::IMorvTake>();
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

#include "moc_PromptEditorDataContext.cpp"
