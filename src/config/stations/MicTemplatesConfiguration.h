#pragma once
// The view model of the paging-station templates page: it mirrors the root's selected template of
// each kind (both ways), copies and pastes whole templates of either kind, and lists the touch
// templates that may stand in for the selected one.
//
// Not a configuration object: it has no dirty state. Observable values raise PropertyChanged with
// their name only when they change (identity). The root outlives the view model; every connection
// uses the view model as its context. UI thread only.

#include "config/Forward.h"
#include "core/PropertyName.h"
#include "core/RelayCommand.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <variant>

namespace ViewModels {

class MicTemplatesConfiguration : public QObject {
    Q_OBJECT

public:
    using M33Ptr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>;
    using M61Ptr = std::shared_ptr<ConfigurationObjects::MicTemplates::ITouchMicTemplate>;
    /// The template last selected through the root, of either kind, or none.
    using AnyTemplate = std::variant<std::monostate, M33Ptr, M61Ptr>;

    explicit MicTemplatesConfiguration(std::shared_ptr<ConfigurationObjects::Morv> data);
    ~MicTemplatesConfiguration() override;

    GUI::RelayCommand& PasteM61Command() { return *m_pasteM61; }
    GUI::RelayCommand& PasteM33Command() { return *m_pasteM33; }
    GUI::RelayCommand& CopyM33Command() { return *m_copyM33; }
    GUI::RelayCommand& CopyM61Command() { return *m_copyM61; }

    ConfigurationObjects::Morv& Data() const { return *m_data; }

    M61Ptr CurrentlySelectedM61Template() const { return m_selectedM61; }
    /// Also becomes the root's selection.
    void SetCurrentlySelectedM61Template(const M61Ptr& value);
    M33Ptr CurrentlySelectedM33Template() const { return m_selectedM33; }
    /// Also becomes the root's selection.
    void SetCurrentlySelectedM33Template(const M33Ptr& value);

    /// One for the process, held weakly: a template deleted since reads as none. The templates
    /// page asks it which tab to open.
    static AnyTemplate LastSelectedTemplate();
    static void SetLastSelectedTemplate(const AnyTemplate& value);

    M61Ptr CopiedM61Template() const { return m_copiedM61; }
    void SetCopiedM61Template(const M61Ptr& value);
    M33Ptr CopiedM33Template() const { return m_copiedM33; }
    void SetCopiedM33Template(const M33Ptr& value);

    /// The root's touch templates other than the selected one, in list order, as they are now;
    /// PropertyChanged("AvailableAlternateTemplates") tells when the selection changed.
    QList<M61Ptr> AvailableAlternateTemplates() const;

signals:
    void PropertyChanged(const QString& name);

private:
    void rootChanged(const QString& name);
    void copyM61();
    void copyM33();
    void pasteM33();
    void pasteM61();
    void raiseCommands();
    template <class Ptr>
    void setCopied(Ptr& field, const Ptr& value, const char* name);

    std::shared_ptr<ConfigurationObjects::Morv> m_data;
    std::unique_ptr<GUI::RelayCommand> m_pasteM61;
    std::unique_ptr<GUI::RelayCommand> m_pasteM33;
    std::unique_ptr<GUI::RelayCommand> m_copyM33;
    std::unique_ptr<GUI::RelayCommand> m_copyM61;
    M61Ptr m_selectedM61;
    M33Ptr m_selectedM33;
    M61Ptr m_copiedM61;
    M33Ptr m_copiedM33;
    /// Set while this view model writes a selection into the root: the root's change is the echo
    /// of that write.
    bool m_writingBack = false;

public:
    QIV_PROPERTY_NAME(AvailableAlternateTemplates)
    QIV_PROPERTY_NAME(CurrentlySelectedM61Template)
};

} // namespace ViewModels
