#pragma once
// Fully filled records of the controller, SIP, zone, EQ, ambient, monitor-test, network-audio and
// visual-sign families: every field holds a value that is not its default, so a round trip that
// drops or mixes up a field shows.
#include "model/records/AmpSlot.h"
#include "model/records/AudioFeed.h"
#include "model/records/ExternalM920Zone.h"
#include "model/records/GlimsyPlaylist.h"
#include "model/records/IntercomButtonAction.h"
#include "model/records/LanguageEntry.h"
#include "model/records/MonitorTest.h"
#include "model/records/MorvController.h"
#include "model/records/NoiseSensorGroup.h"
#include "model/records/Receiver.h"
#include "model/records/SipExtension.h"
#include "model/records/SkerritConfig.h"
#include "model/records/SubUnit.h"
#include "model/records/Transmitter.h"
#include "model/records/VisScreen.h"
#include "model/records/Zone.h"

namespace ZoneFamilyFixtures {

QString text(const char* value);

Model::TtsVoice voice();

// The local controller: every field that its element carries.
Model::MorvController localController();

// A remote controller: the fields of the remote form only.
Model::MorvController remoteController();

Model::SkerritConfig standBy();

Model::SipExtension sipExtension();

Model::EQBand band(qint32 id);

Model::EQ eq();

Model::SoundMaskEQ soundMaskEq();

Model::Devices::Ambient ambient();

// A zone of the full form: levels in an order that is not alphabetical, triggers and documents.
Model::Zone zone();

Model::AudioFeed audioFeed();

Model::AmpSlot ampSlot();
Model::ExternalM920Zone externalZone();

Model::NoiseSensorGroup sensorGroup();

Model::Devices::MonitorTest monitorTest();

Model::Devices::SubUnit danteModule();

Model::VisScreen screen();

} // namespace ZoneFamilyFixtures
