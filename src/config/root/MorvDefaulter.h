#pragma once
// The built-in defaults every configuration gets after a load and when it is new: a default is
// added only when no object with its key exists, and an operator's object with a built-in key is
// left as it is. Keeps no state.

namespace ConfigurationObjects {
class IMorv;
}

namespace ConfigurationObjects::Helpers {

class MorvDefaulter {
public:
    MorvDefaulter() = delete;

    /// Adds each built-in language whose code (exact comparison) the root lacks, then gives the
    /// first language the VOSKEL flag when none has it.
    static void ApplyDefaultLanguages(IMorv& root);
    /// Marks one female and one male voice of the local controller as American English, by name,
    /// unless a voice of that gender already speaks it. Nothing without a local controller.
    static void ApplyDefaultEnglishVoices(IMorv& root);
};

} // namespace ConfigurationObjects::Helpers
