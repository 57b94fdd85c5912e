// The two lists the device editor edits item by item: the co-controller addresses of an ExtM920
// and the screens of a Display.

#include "config/devices/Device.h"

#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/endpoints/VisScreen.h"
#include "core/AsyncExtensions.h"
#include "core/IContentDialogHost.h"
#include "core/Messages.h"
#include "core/ViewModelItems.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

Device::VisScreenFactory& visScreenFactory()
{
    static Device::VisScreenFactory factory = nullptr;
    return factory;
}

/// A new screen of `owner`: a VisScreen, unless a test has put its own screens in place.
Device::VisScreenPtr makeVisScreen(Device& owner)
{
    if (visScreenFactory())
        return visScreenFactory()(owner);
    return std::make_shared<VisScreen>(&owner);
}

/// What a remove command does with the list's selection once the operator has confirmed.
template <class T>
struct Removal {
    const GUI::ObservableList<std::shared_ptr<T>>& List;
    std::function<void(const std::shared_ptr<T>&)> Remove;
    std::function<void(const std::shared_ptr<T>&)> Select;
    QString Error;
};

/// Asks, removes `asked` and selects the item at its place (or the new last one; none when the
/// list is empty). A selection that has gone from a list that still has items is reported with
/// the command's error text and removes nothing; one that was listed when the question opened
/// and has gone while it was open (another run of the command took it) removes nothing either.
template <class T>
QCoro::Task<> removeAfterAsking(std::shared_ptr<GUI::QivViewModelBase> keepAlive, std::shared_ptr<T> asked, QString question,
                                bool asDeletion, Removal<T> removal)
{
    // The device and the item stay alive while the question is open.
    Q_UNUSED(keepAlive);
    try {
        const bool listedWhenAsked = removal.List.contains(asked);
        const bool yes = asDeletion ? co_await GUI::Messages::UserVerifyDeletionAsync(question)
                                    : co_await GUI::Messages::UserVerifyAsync(question, Platform::ContentDialogButton::Primary);
        if (!yes)
            co_return;
        const qsizetype position = removal.List.indexOf(asked);
        if (position < 0 && listedWhenAsked)
            co_return;
        if (position < 0 && !removal.List.isEmpty())
            throw std::logic_error("the selected item is not in the list");
        removal.Remove(asked);
        const auto& list = removal.List;
        removal.Select(list.isEmpty() ? nullptr : list.at(std::clamp<qsizetype>(position, 0, list.size() - 1)));
    } catch (...) {
        GUI::Messages::SendError(removal.Error);
    }
}

} // namespace

void Device::SetVisScreenFactory(VisScreenFactory factory) { visScreenFactory() = factory; }

// ---- Co-controllers ----

const GUI::ReadOnlyObservableList<Device::CoControllerPtr>& Device::CoControllers()
{
    // Another type keeps none; emptying them is the list's repair, not an edit.
    if (Type() != DeviceTypes::ExtM920 && !m_coControllers.isEmpty())
        m_coControllers.Mutable().Clear();
    return m_coControllers.view();
}

GUI::ViewModelList Device::CoControllersItems() { return GUI::ViewModelItems(CoControllers()); }

void Device::SetCurrentlySelectedCoController(const CoControllerPtr& value)
{
    if (!SetViewState(m_currentlySelectedCoController, value, CurrentlySelectedCoControllerProperty))
        return;
    if (m_removeCoControllerCommand)
        m_removeCoControllerCommand->RaiseCanExecuteChanged();
}

GUI::RelayCommand& Device::AddCoControllerCommand()
{
    if (!m_addCoControllerCommand) {
        m_addCoControllerCommand = std::make_unique<GUI::RelayCommand>([this] {
            auto coController = std::make_shared<CoController>();
            coController->SetIpAddress(QStringLiteral("0.0.0.0"));
            AddCoController(coController);
            SetCurrentlySelectedCoController(coController);
        });
    }
    return *m_addCoControllerCommand;
}

GUI::RelayCommand& Device::RemoveCoControllerCommand()
{
    if (!m_removeCoControllerCommand) {
        m_removeCoControllerCommand = std::make_unique<GUI::RelayCommand>(
            [this] { Extensions::AsyncExtensions::Forget(RemoveSelectedCoControllerAsync()); },
            [this] { return bool(m_currentlySelectedCoController); });
    }
    return *m_removeCoControllerCommand;
}

QCoro::Task<> Device::RemoveSelectedCoControllerAsync()
{
    const CoControllerPtr asked = m_currentlySelectedCoController;
    if (!asked)
        return []() -> QCoro::Task<> { co_return; }();
    return removeAfterAsking<CoController>(
        weak_from_this().lock(), asked, QStringLiteral("Are you sure you wish to remove CoController at %1?").arg(asked->DisplayString()), false,
        {m_coControllers.List(), [this](const CoControllerPtr& item) { RemoveCoController(item); },
         [this](const CoControllerPtr& item) { SetCurrentlySelectedCoController(item); }, QStringLiteral("Error removing Co Controller")});
}

// ---- Screens ----

const GUI::ReadOnlyObservableList<Device::VisScreenPtr>& Device::VisScreens()
{
    if (ReadingStoredValues())
        return m_visScreens.view();
    if (Type() == DeviceTypes::Display) {
        if (m_visScreens.isEmpty())
            AddVisScreen(makeVisScreen(*this));
    } else {
        ClearVisScreens();
    }
    return m_visScreens.view();
}

GUI::ViewModelList Device::VisScreensItems() { return GUI::ViewModelItems(VisScreens()); }

void Device::SetCurrentlySelectedVisScreen(const VisScreenPtr& value)
{
    if (!SetViewState(m_currentlySelectedVisScreen, value, CurrentlySelectedVisScreenProperty))
        return;
    if (m_removeVisScreenCommand)
        m_removeVisScreenCommand->RaiseCanExecuteChanged();
}

GUI::RelayCommand& Device::AddVisScreenCommand()
{
    if (!m_addVisScreenCommand) {
        m_addVisScreenCommand = std::make_unique<GUI::RelayCommand>([this] {
            auto screen = makeVisScreen(*this);
            AddVisScreen(screen);
            SetCurrentlySelectedVisScreen(screen);
        });
    }
    return *m_addVisScreenCommand;
}

GUI::RelayCommand& Device::RemoveVisScreenCommand()
{
    if (!m_removeVisScreenCommand) {
        m_removeVisScreenCommand = std::make_unique<GUI::RelayCommand>(
            [this] { Extensions::AsyncExtensions::Forget(RemoveSelectedVisScreenAsync()); },
            [this] { return m_currentlySelectedVisScreen && VisScreens().size() > 1; });
    }
    return *m_removeVisScreenCommand;
}

QCoro::Task<> Device::RemoveSelectedVisScreenAsync()
{
    const VisScreenPtr asked = m_currentlySelectedVisScreen;
    if (!asked)
        return []() -> QCoro::Task<> { co_return; }();
    return removeAfterAsking<Interfaces::IVisScreen>(
        weak_from_this().lock(), asked, asked->DisplayString(), true,
        {m_visScreens.List(), [this](const VisScreenPtr& item) { RemoveScreen(item); },
         [this](const VisScreenPtr& item) { SetCurrentlySelectedVisScreen(item); }, QStringLiteral("Error removing Vis Screen")});
}

} // namespace ConfigurationObjects::Devices
