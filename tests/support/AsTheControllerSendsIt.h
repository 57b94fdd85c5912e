#pragma once
// A fixture site as a controller would send it back after a console wrote it: the fixture fills
// every field of every record whatever its kind (the codec round trips need that), but each kind
// of object writes only the fields it carries. This clears, kind by kind, the fields a kind does
// not carry, so that a site read and written again differs only where something was lost.
// It never clears a field to hide a loss: a row names why the kind has no such field.
//   const Model::Morv read = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build());
#include "model/records/Morv.h"

namespace TestSupport {

Model::Morv AsTheControllerSendsIt(Model::Morv site);

/// Clears the record fields a local controller neither reads nor writes.
void ClearWhatTheLocalControllerDoesNotCarry(Model::MorvController& controller);

/// Clears what a SIP extension writes for the controller from other settings (the system's SIP
/// settings, its owner's proxies, its action's entry codes, the dial-out actions): none of it is
/// read back, so a written record holds the console's values, not the read ones.
void ClearSipExtensionDerivedFields(Model::SipExtension& extension);

} // namespace TestSupport
