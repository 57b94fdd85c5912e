#pragma once
// The view model of the dialog that adds a new, empty system to edit without a controller: its
// name, its kind (a controller or a stand-by controller), its sound card and the M347 variant.
// Confirming builds the root with its local controller and the devices the sound card implies,
// saves the new system's folder and adds it to the repository (the start page lists it among the
// offline systems). A failure is reported as "Error adding system: " and the reason.

#include "app/startpage/AddSystemViewModel.h"
#include "core/types/SystemEnumerations.h"

#include <QStringList>

#include <optional>

namespace ViewModels {

class AddOfflineSystemViewModel : public AddSystemViewModel {
    Q_OBJECT

public:
    /// Confirming is possible once a kind and a sound card are chosen.
    AddOfflineSystemViewModel(std::shared_ptr<Repositories::IMorvRepository> repo, std::shared_ptr<Shell::ContextFactory> contexts);

    // The texts of the choices, fixed when first read (catalogue texts in the language then).
    static QString SystemTypeMorv();
    static QString SystemTypeSkerrit();
    static QString SoundcardDante8();
    static QString SoundcardDante16();
    static QString SoundcardDante32();
    static QString SoundcardCobranet8();
    static QString SoundcardCobranet16();
    /// The sound card a choice's text stands for; None for any other text.
    static Types::SoundcardTypes SoundcardTypeOf(const QString& text);

    QString Name() const { return m_name; }
    void SetName(const QString& value);
    /// SystemTypeMorv, SystemTypeSkerrit.
    QStringList SystemTypes() const;
    std::optional<QString> CurrentlySelectedSystemType() const { return m_systemType; }
    /// An empty Name becomes the kind's default name.
    void SetCurrentlySelectedSystemType(const std::optional<QString>& value);
    /// The catalogue's "None", then the Dante 8 and 16 and the CobraNet 8 and 16 channel cards.
    QStringList SoundcardTypes() const;
    std::optional<QString> CurrentlySelectedSoundcardType() const { return m_soundcardType; }
    void SetCurrentlySelectedSoundcardType(const std::optional<QString>& value);
    bool IsM347() const { return m_isM347; }
    void SetIsM347(bool value);

protected:
    QCoro::Task<> ConfirmAsync() override;

private:
    QString m_name;
    std::optional<QString> m_systemType;
    std::optional<QString> m_soundcardType;
    bool m_isM347 = false;
};

} // namespace ViewModels
