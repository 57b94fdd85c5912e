/*
 * Collects the choices for a new offline system and turns them into a saved configuration when the
 * confirm command runs. The setters store each choice through setObservable and re-raise the
 * command's executability when the kind or the sound card changes, since only those two decide it.
 * Choices are held as display texts, so the texts offered, the texts compared and the table that
 * maps them to enum values must come from the same static functions. ConfirmAsync handles its own
 * failures and passes none on to the base class.
 */
#include "app/startpage/AddOfflineSystemViewModel.h"

#include "core/helpers/FailureText.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/RemoteMorvSystem.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "logging/Logger.h"
#include "services/contexts/IMorvRepository.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "strings/ApplicationStrings.h"

#include <array>
#include <exception>
#include <utility>

namespace ViewModels {

namespace {

using Strings = Types::ApplicationStrings;

/// The catalogue's text, fixed when first read.
template <QString (*Lookup)()>
const QString& fixedText()
{
    // Each Lookup has its own instantiation and so its own static. The text must not change later:
    // choices are matched by text, and one stored before a change of language would otherwise
    // equal no row in SoundcardTypeOf and come out as None.
    static const QString text = Lookup();
    return text;
}

/// The name a new system gets when the operator gave none.
const QString NewControllerName = QString::fromLatin1(Repositories::InMemoryMorvContext::NewControllerName);
const QString NewSkerritName = QStringLiteral("New Morv Skerrit");

} // namespace

QString AddOfflineSystemViewModel::SystemTypeMorv() { return QStringLiteral("WQR Morv Controller"); }
QString AddOfflineSystemViewModel::SystemTypeSkerrit() { return QStringLiteral("WQR Morv Skerrit"); }
QString AddOfflineSystemViewModel::SoundcardDante8() { return fixedText<&Strings::DanteSoundcard8Channel>(); }
QString AddOfflineSystemViewModel::SoundcardDante16() { return fixedText<&Strings::DanteSoundcard16Channel>(); }
QString AddOfflineSystemViewModel::SoundcardDante32() { return fixedText<&Strings::DanteSoundcard32Channel>(); }
QString AddOfflineSystemViewModel::SoundcardCobranet8() { return fixedText<&Strings::CobranetSoundcard8Channel>(); }
QString AddOfflineSystemViewModel::SoundcardCobranet16() { return fixedText<&Strings::CobranetSoundcard16Channel>(); }

// Compares the whole text, row by row. The text of SoundcardDante16() fails the first row, matches
// the second and gives DanteSoundcard16Channel.
Types::SoundcardTypes AddOfflineSystemViewModel::SoundcardTypeOf(const QString& choice)
{
    using Types::SoundcardTypes;
    // Built inside the function, so the catalogue is read at the first call and not during static
    // initialisation.
    const std::array<std::pair<QString, SoundcardTypes>, 5> table{{
        {SoundcardDante8(), SoundcardTypes::DanteSoundcard8Channel},
        {SoundcardDante16(), SoundcardTypes::DanteSoundcard16Channel},
        {SoundcardDante32(), SoundcardTypes::DanteSoundcard32Channel},
        {SoundcardCobranet8(), SoundcardTypes::CobranetSoundcard8Channel},
        {SoundcardCobranet16(), SoundcardTypes::CobranetSoundcard16Channel},
    }};
    for (const auto& [name, type] : table) {
        if (name == choice)
            return type;
    }
    // The catalogue's "None" entry has no row of its own and ends here, as does an empty text.
    return SoundcardTypes::None;
}

// The rule is handed to the base constructor before m_systemType and m_soundcardType are
// constructed, so it must not be evaluated until this constructor has finished.
AddOfflineSystemViewModel::AddOfflineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo,
                                                     std::shared_ptr<Shell::ContextFactory> contexts)
    : AddSystemViewModel(std::move(repo), std::move(contexts), [this] { return m_systemType.has_value() && m_soundcardType.has_value(); })
{
}

QStringList AddOfflineSystemViewModel::SystemTypes() const { return {SystemTypeMorv(), SystemTypeSkerrit()}; }

QStringList AddOfflineSystemViewModel::SoundcardTypes() const
{
    return {fixedText<&Strings::None>(), SoundcardDante8(), SoundcardDante16(), SoundcardCobranet8(), SoundcardCobranet16()};
}

void AddOfflineSystemViewModel::SetName(const QString& value) { setObservable(m_name, value, "Name"); }

void AddOfflineSystemViewModel::SetCurrentlySelectedSystemType(const std::optional<QString>& value)
{
    // Choosing the same kind again stops here, so a name the operator has cleared is not filled in
    // again by it.
    if (!setObservable(m_systemType, value, "CurrentlySelectedSystemType"))
        return;
    // Only an empty name is filled. A typed name stays when the kind changes, and so does a
    // default filled in earlier.
    if (m_name.isEmpty() && value) {
        if (*value == SystemTypeSkerrit())
            SetName(NewSkerritName);
        else if (*value == SystemTypeMorv())
            SetName(NewControllerName);
    }
    ConfirmSystemCommand().RaiseCanExecuteChanged();
}

void AddOfflineSystemViewModel::SetCurrentlySelectedSoundcardType(const std::optional<QString>& value)
{
    // Choosing the "None" entry also counts as a choice, because the confirm rule asks only
    // whether the optional holds a value.
    if (setObservable(m_soundcardType, value, "CurrentlySelectedSoundcardType"))
        ConfirmSystemCommand().RaiseCanExecuteChanged();
}

void AddOfflineSystemViewModel::SetIsM347(bool value) { setObservable(m_isM347, value, "IsM347"); }

// The operator's choices are read before the first co_await, so later changes to the fields cannot
// mix into a system that is being saved.
QCoro::Task<> AddOfflineSystemViewModel::ConfirmAsync()
{
    try {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
        root->AddController(local);
        // The name can be empty here, because the confirm rule does not look at it.
        local->SetDescription(m_name.isEmpty() ? NewControllerName : m_name);
        local->SetIsM347(m_isM347);
        auto context = Contexts().MakeOffline(root);
        // Taken from the root only after the local controller has been added and described.
        context->SetDisplayString(root->DisplayString());
        // An empty optional compares unequal to the text, so this branch needs an explicit choice.
        if (m_systemType == SystemTypeSkerrit()) {
            context->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
            context->SetCurrentMode(Repositories::MorvSystemMode::smSkerritMonitoring);
        }
        // The sound card has to be set before FillOutDevices, which creates the devices that
        // follow from it.
        root->SetSoundcardType(SoundcardTypeOf(m_soundcardType.value_or(QString())));
        root->FillOutDevices();
        co_await context->PerformSaveAsync();
        // Reached only if the save succeeded; an exception from it skips this, and the system is
        // not added to the repository.
        co_await Repo().AddMorvAsync(context);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A new offline system could not be added");
        GUI::Messages::SendError(QStringLiteral("Error adding system: ") + Helpers::FailureText::Of(std::current_exception()));
    }
}

} // namespace ViewModels
