/*
 * Keeps the page's selected template of each kind in step with the root, and copies and pastes
 * whole templates. A selection made here is stored, announced and written to the root; one made in
 * the root arrives through rootChanged and takes the same setters, which stop at an equal value
 * and so end the loop. The last selection of either kind is held once for the process, outside the
 * view model. Copying stores a pointer to the source, and pasting clones that source into the
 * root. The commands must exist before a selection or the clipboard changes, because such a change
 * refreshes them.
 */
#include "config/stations/MicTemplatesConfiguration.h"

#include "config/root/Morv.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/touch/TouchMicTemplate.h"

namespace ViewModels {

using ConfigurationObjects::MicTemplates::IMicM33Template;
using ConfigurationObjects::MicTemplates::ITouchMicTemplate;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;

namespace {

using WeakTemplate = std::variant<std::monostate, std::weak_ptr<IMicM33Template>, std::weak_ptr<ITouchMicTemplate>>;

// Held weakly: the page only asks which kind it was, and a template deleted meanwhile should not
// be kept alive by a page that has gone.
WeakTemplate& lastSelected()
{
    static WeakTemplate last;
    return last;
}

// These are the names the root raises. The M33 name is also what this view model raises for its
// own property, while the touch selection is announced here as CurrentlySelectedM61Template, so
// the two touch names are not interchangeable.
const QString M33SelectionName = QStringLiteral("CurrentlySelectedM33Template");
const QString M61RootSelectionName = QStringLiteral("CurrentlySelectedTouchMicTemplate");

} // namespace

MicTemplatesConfiguration::MicTemplatesConfiguration(std::shared_ptr<ConfigurationObjects::Morv> data)
    : m_data(std::move(data))
{
    // All four commands are made before the connection below, since a notice from the root can
    // lead to raiseCommands, which dereferences each of them. A paste needs a selected template of
    // its kind as well as a copied one.
    m_copyM61 = std::make_unique<GUI::RelayCommand>([this] { copyM61(); }, [this] { return m_selectedM61 != nullptr; });
    m_copyM33 = std::make_unique<GUI::RelayCommand>([this] { copyM33(); });
    m_pasteM33 = std::make_unique<GUI::RelayCommand>([this] { pasteM33(); },
                                                     [this] { return m_copiedM33 && m_selectedM33; });
    m_pasteM61 = std::make_unique<GUI::RelayCommand>([this] { pasteM61(); },
                                                     [this] { return m_copiedM61 && m_selectedM61; });

    // Read straight into the fields, so taking over the root's selection raises no PropertyChanged
    // here.
    m_selectedM61 = m_data->CurrentlySelectedTouchMicTemplate();
    m_selectedM33 = m_data->CurrentlySelectedM33Template();
    connect(m_data.get(), &GUI::QivViewModelBase::PropertyChanged, this, &MicTemplatesConfiguration::rootChanged);
    // The subscriptions from the selections to the root start with their current values; the
    // root holds them already, so these writes change nothing there.
    m_data->SetCurrentlySelectedM33Template(m_selectedM33);
    m_data->SetCurrentlySelectedTouchMicTemplate(m_selectedM61);
}

MicTemplatesConfiguration::~MicTemplatesConfiguration() = default;

void MicTemplatesConfiguration::rootChanged(const QString& name)
{
    if (name == M33SelectionName) {
        // The echo of our own write carries the value written: the root's getter may pick a
        // template on its own when it holds none, which must not undo a cleared selection.
        const M33Ptr value = m_writingBack ? m_selectedM33 : m_data->CurrentlySelectedM33Template();
        SetCurrentlySelectedM33Template(value);
        // Remembered here and not in the setter: a selection made on the page gets here too,
        // through the root's echo.
        SetLastSelectedTemplate(value);
    } else if (name == M61RootSelectionName) {
        const M61Ptr value = m_writingBack ? m_selectedM61 : m_data->CurrentlySelectedTouchMicTemplate();
        SetCurrentlySelectedM61Template(value);
        SetLastSelectedTemplate(value);
    }
}

void MicTemplatesConfiguration::SetCurrentlySelectedM61Template(const M61Ptr& value)
{
    if (m_selectedM61 == value)
        return;
    // The field is set before the root is written, so that the echo finds an equal value.
    // Selecting B while A is selected: the field becomes B, the root is set to B, its notice calls
    // this setter with B again, and that call ends at the test above.
    m_selectedM61 = value;
    emit PropertyChanged(CurrentlySelectedM61TemplateProperty);
    raiseCommands();
    emit PropertyChanged(AvailableAlternateTemplatesProperty);
    // The former flag is put back instead of false, because a handler of the root's notice may
    // select again; the inner call would otherwise clear the flag while the outer write is still
    // running.
    const bool outer = m_writingBack;
    m_writingBack = true;
    m_data->SetCurrentlySelectedTouchMicTemplate(value);
    m_writingBack = outer;
}

// Works like the touch setter, but announces no alternate list, since that list holds touch
// templates only.
void MicTemplatesConfiguration::SetCurrentlySelectedM33Template(const M33Ptr& value)
{
    if (m_selectedM33 == value)
        return;
    m_selectedM33 = value;
    emit PropertyChanged(M33SelectionName);
    raiseCommands();
    const bool outer = m_writingBack;
    m_writingBack = true;
    m_data->SetCurrentlySelectedM33Template(value);
    m_writingBack = outer;
}

MicTemplatesConfiguration::AnyTemplate MicTemplatesConfiguration::LastSelectedTemplate()
{
    const WeakTemplate& last = lastSelected();
    if (const auto* m33 = std::get_if<std::weak_ptr<IMicM33Template>>(&last)) {
        // Locking tests and takes ownership in one step, so the template cannot vanish between the
        // test and the return.
        if (auto alive = m33->lock())
            return alive;
    } else if (const auto* m61 = std::get_if<std::weak_ptr<ITouchMicTemplate>>(&last)) {
        if (auto alive = m61->lock())
            return alive;
    }
    return std::monostate{};
}

void MicTemplatesConfiguration::SetLastSelectedTemplate(const AnyTemplate& value)
{
    WeakTemplate& last = lastSelected();
    // A null pointer of either kind stores none, so clearing the touch selection also forgets an
    // M33 template remembered before it.
    if (const auto* m33 = std::get_if<M33Ptr>(&value); m33 && *m33)
        last = std::weak_ptr<IMicM33Template>(*m33);
    else if (const auto* m61 = std::get_if<M61Ptr>(&value); m61 && *m61)
        last = std::weak_ptr<ITouchMicTemplate>(*m61);
    else
        last = std::monostate{};
}

template <class Ptr>
void MicTemplatesConfiguration::setCopied(Ptr& field, const Ptr& value, const char* name)
{
    if (field == value)
        return;
    field = value;
    emit PropertyChanged(QString::fromLatin1(name));
    // Comes after the assignment, because the paste commands' tests read the new field.
    raiseCommands();
}

void MicTemplatesConfiguration::SetCopiedM61Template(const M61Ptr& value) { setCopied(m_copiedM61, value, "CopiedM61Template"); }

void MicTemplatesConfiguration::SetCopiedM33Template(const M33Ptr& value) { setCopied(m_copiedM33, value, "CopiedM33Template"); }

QList<MicTemplatesConfiguration::M61Ptr> MicTemplatesConfiguration::AvailableAlternateTemplates() const
{
    QList<M61Ptr> others;
    for (const auto& touchTemplate : m_data->TouchMicTemplates()) {
        // Compared by identity; with nothing selected, the list holds all touch templates.
        if (touchTemplate != m_selectedM61)
            others.append(touchTemplate);
    }
    return others;
}

void MicTemplatesConfiguration::copyM61()
{
    // The clipboard shares ownership of the source, so it can still be pasted after the root has
    // dropped it.
    if (m_selectedM61)
        SetCopiedM61Template(m_selectedM61);
}

void MicTemplatesConfiguration::copyM33()
{
    if (m_selectedM33)
        SetCopiedM33Template(m_selectedM33);
}

// The copy is taken now, so edits made to the source since it was copied are pasted with it;
// the clipboard is emptied, so each copy is pasted once.
void MicTemplatesConfiguration::pasteM33()
{
    if (!m_copiedM33)
        return;
    // The cast reaches the Clone of the concrete class. For another implementation of the
    // interface nothing is added, and the clipboard is emptied all the same.
    if (auto* source = dynamic_cast<MicM33Template*>(m_copiedM33.get()))
        m_data->AddMicM33Template(source->Clone());
    SetCopiedM33Template(nullptr);
}

void MicTemplatesConfiguration::pasteM61()
{
    if (!m_copiedM61)
        return;
    if (auto* source = dynamic_cast<TouchMicTemplate*>(m_copiedM61.get()))
        m_data->AddTouchMicTemplate(source->Clone());
    SetCopiedM61Template(nullptr);
}

void MicTemplatesConfiguration::raiseCommands()
{
    m_copyM61->RaiseCanExecuteChanged();
    m_copyM33->RaiseCanExecuteChanged();
    m_pasteM33->RaiseCanExecuteChanged();
    m_pasteM61->RaiseCanExecuteChanged();
}

} // namespace ViewModels

#include "moc_MicTemplatesConfiguration.cpp"
