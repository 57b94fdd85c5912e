#pragma once
// A configuration object that copies itself from and to its plain record.

namespace ConfigurationObjects::Interfaces {

template <class TRecord>
class IModelParser {
public:
    virtual ~IModelParser() = default;
    /// Fills the object from the record.
    virtual void ParseModel(const TRecord& record) = 0;
    /// Writes the object into the record.
    virtual void ApplyToModel(TRecord& record) = 0;
};

} // namespace ConfigurationObjects::Interfaces
