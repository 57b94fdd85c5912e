#include "app/startpage/AddOfflineSystemViewModel.h"

#include "app/entry/FailureText.h"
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

/// The name a new system gets when the operator gave none.
const QString NewControllerName = QString::fromLatin1(Repositories::InMemoryMorvContext::NewControllerName);
const QString NewSkerritName = QStringLiteral("New Morv Skerrit");

} // namespace

// Each text is fixed when first read, as the language is then.
QString AddOfflineSystemViewModel::SystemTypeMorv() { return QStringLiteral("WQR Morv Controller"); }
QString AddOfflineSystemViewModel::SystemTypeSkerrit() { return QStringLiteral("WQR Morv Skerrit"); }
QString AddOfflineSystemViewModel::SoundcardDante8()
{
    static const QString fixed = Strings::DanteSoundcard8Channel();
    return fixed;
}
QString AddOfflineSystemViewModel::SoundcardDante16()
{
    static const QString fixed = Strings::DanteSoundcard16Channel();
    return fixed;
}
QString AddOfflineSystemViewModel::SoundcardDante32()
{
    static const QString fixed = Strings::DanteSoundcard32Channel();
    return fixed;
}
QString AddOfflineSystemViewModel::SoundcardCobranet8()
{
    static const QString fixed = Strings::CobranetSoundcard8Channel();
    return fixed;
}
QString AddOfflineSystemViewModel::SoundcardCobranet16()
{
    static const QString fixed = Strings::CobranetSoundcard16Channel();
    return fixed;
}

Types::SoundcardTypes AddOfflineSystemViewModel::SoundcardTypeOf(const QString& choice)
{
    using Types::SoundcardTypes;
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
    return SoundcardTypes::None;
}

AddOfflineSystemViewModel::AddOfflineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo,
                                                     std::shared_ptr<Shell::ContextFactory> contexts)
    : m_repo(std::move(repo))
    , m_contexts(std::move(contexts))
    , m_confirm(std::make_unique<GUI::AsyncCommand>([this] { return confirmAsync(); },
                                                    [this] { return m_systemType.has_value() && m_soundcardType.has_value(); }))
{
}

AddOfflineSystemViewModel::~AddOfflineSystemViewModel() = default;

QStringList AddOfflineSystemViewModel::SystemTypes() const { return {SystemTypeMorv(), SystemTypeSkerrit()}; }

QStringList AddOfflineSystemViewModel::SoundcardTypes() const
{
    static const QString none = Strings::None();
    return {none, SoundcardDante8(), SoundcardDante16(), SoundcardCobranet8(), SoundcardCobranet16()};
}

void AddOfflineSystemViewModel::SetName(const QString& value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit PropertyChanged(QStringLiteral("Name"));
}

void AddOfflineSystemViewModel::SetCurrentlySelectedSystemType(const std::optional<QString>& value)
{
    if (m_systemType == value)
        return;
    m_systemType = value;
    emit PropertyChanged(QStringLiteral("CurrentlySelectedSystemType"));
    if (m_name.isEmpty() && value) {
        if (*value == SystemTypeSkerrit())
            SetName(NewSkerritName);
        else if (*value == SystemTypeMorv())
            SetName(NewControllerName);
    }
    m_confirm->RaiseCanExecuteChanged();
}

void AddOfflineSystemViewModel::SetCurrentlySelectedSoundcardType(const std::optional<QString>& value)
{
    if (m_soundcardType == value)
        return;
    m_soundcardType = value;
    emit PropertyChanged(QStringLiteral("CurrentlySelectedSoundcardType"));
    m_confirm->RaiseCanExecuteChanged();
}

void AddOfflineSystemViewModel::SetIsM347(bool value)
{
    if (m_isM347 == value)
        return;
    m_isM347 = value;
    emit PropertyChanged(QStringLiteral("IsM347"));
}

void AddOfflineSystemViewModel::setLoading(bool value)
{
    if (m_loading == value)
        return;
    m_loading = value;
    emit PropertyChanged(QStringLiteral("Loading"));
}

QCoro::Task<> AddOfflineSystemViewModel::confirmAsync()
{
    const auto keep = shared_from_this();
    setLoading(true);
    m_loadingProgress = 0;
    emit PropertyChanged(QStringLiteral("LoadingProgress"));
    try {
        auto root = std::make_shared<ConfigurationObjects::Morv>();
        auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
        root->AddController(local);
        local->SetDescription(m_name.isEmpty() ? NewControllerName : m_name);
        local->SetIsM347(m_isM347);
        auto context = m_contexts->MakeOffline(root);
        context->SetDisplayString(root->DisplayString());
        if (m_systemType == SystemTypeSkerrit()) {
            context->SetSkerritedSystem(std::make_shared<ConfigurationObjects::RemoteMorvSystem>());
            context->SetCurrentMode(Repositories::MorvSystemMode::smSkerritMonitoring);
        }
        root->SetSoundcardType(SoundcardTypeOf(m_soundcardType.value_or(QString())));
        root->FillOutDevices();
        co_await context->PerformSaveAsync();
        co_await m_repo->AddMorvAsync(context);
    } catch (...) {
        Logging::Logger::Error(std::current_exception(), "A new offline system could not be added");
        GUI::Messages::SendError(QStringLiteral("Error adding system: ") + Shell::FailureText::Of(std::current_exception()));
    }
    setLoading(false);
}

} // namespace ViewModels
