#pragma once

#include "core/types/ResourceType.h"

#include <QString>

#include <optional>

namespace GUI::DataAnnotations {

/// The label and help text of a property. With a resource type, Name and Description are keys of
/// that resource; without one they are the texts themselves.
struct DisplayAttribute {
    QString Name{};
    QString Description{};
    std::optional<int> Order{};
    /// False asks forms to make no field for the property.
    bool AutoGenerateField = true;
    const Types::ResourceType* ResourceType = nullptr;

    /// A display annotation whose name and description are keys of the string catalogue.
    static DisplayAttribute FromCatalogue(QString nameKey, QString descriptionKey = {});

    /// The label text. Throws std::runtime_error when the resource lacks the name's key.
    QString GetName() const;
    /// The help text; empty when there is none. Throws like GetName.
    QString GetDescription() const;

private:
    QString localize(const QString& key) const;
};

} // namespace GUI::DataAnnotations
