#pragma once
// What the prompt editor edits: the eight voice prompts of one SIP extension, each a choice among
// the telephone prompts of the extension's system. Every slot writes straight through to the
// extension (which keeps the take's ID), so a choice takes effect at once; the edit snapshot of the
// base keeps the eight slots, and a cancel writes them back. The view model owns nothing: the
// extension and the prompts belong to the configuration root. UI thread only.

#include "config/devices/interfaces/ISipExtension.h"
#include "config/interfaces/IMorvTake.h"
#include "core/QivViewModelBase.h"

#include <QList>

#include <memory>

// One prompt slot: the property, reading and writing the extension's property of the same name.
#define PROMPT_EDITOR_SLOT(Slot)                                                                                  \
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> Slot READ Slot WRITE Set##Slot)      \
public:                                                                                                           \
    TakePtr Slot() { return m_extension ? m_extension->Slot() : nullptr; }                                        \
    void Set##Slot(const TakePtr& value)                                                                          \
    {                                                                                                             \
        writeSlot(&Extension::Slot, &Extension::Set##Slot, value, QStringLiteral(#Slot));                         \
    }                                                                                                             \
                                                                                                                  \
private:

namespace ViewModels {

class PromptEditorDataContext : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    using Extension = ConfigurationObjects::Devices::Interfaces::ISipExtension;
    using ExtensionPtr = std::shared_ptr<Extension>;
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;

private:
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension> Extension READ GetExtension)
    Q_PROPERTY(QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>> TelephonePrompts READ TelephonePrompts)
    Q_PROPERTY(QString DisplayString READ DisplayString)
    // The slots, in the order the form shows them and a cancel restores them.
    PROMPT_EDITOR_SLOT(TalkPrompt)
    PROMPT_EDITOR_SLOT(GoodbyePrompt)
    PROMPT_EDITOR_SLOT(EventInitiatedPrompt)
    PROMPT_EDITOR_SLOT(PasswordEntryPrompt)
    PROMPT_EDITOR_SLOT(IncorrectPasswordPrompt)
    PROMPT_EDITOR_SLOT(WaitingOnHostPrompt)
    PROMPT_EDITOR_SLOT(CannotStartAnnouncementPrompt)
    PROMPT_EDITOR_SLOT(ErrorOccurredPrompt)

public:
    /// Takes the choices from the extension owner's system once, here.
    explicit PromptEditorDataContext(ExtensionPtr extension);

    const ExtensionPtr& GetExtension() const { return m_extension; }
    const QList<TakePtr>& TelephonePrompts() const { return m_prompts; }
    QString DisplayString() override { return QStringLiteral("Prompt Editor Context"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    void writeSlot(TakePtr (Extension::*read)(), void (Extension::*write)(const TakePtr&), const TakePtr& value, const QString& name);

    ExtensionPtr m_extension;
    QList<TakePtr> m_prompts;
};

} // namespace ViewModels

#undef PROMPT_EDITOR_SLOT
