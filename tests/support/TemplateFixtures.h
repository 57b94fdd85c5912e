#pragma once
// Filled records of the tone-schedule, fault, station-template, telephone and trunk families:
// every field set to a value that tells it apart, so a round trip that drops or swaps a field
// shows.
#include "model/records/DaySchedule.h"
#include "model/records/FaultDescriptionManager.h"
#include "model/records/FaultTriggerKey.h"
#include "model/records/MicM33Template.h"
#include "model/records/TelephoneTemplate.h"
#include "model/records/ToneTemplate.h"
#include "model/records/TouchMicTemplate.h"
#include "model/records/Trunk.h"

namespace TemplateFixtures {

using namespace Model;
using namespace Model::MicTemplates;
using namespace Model::ToneSchedules;

DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

Tone tone(qint32 id, TimeSpan time);

ToneTemplate toneTemplate();

DaySchedule daySchedule();

FaultDescription faultDescription(std::optional<qint32> device, QString text);

FaultDescriptionManager faultManager();

MicM33Template micM33Template();

// One page of each object kind, each object with every field set.
TouchMicTemplate touchTemplate();

TelephoneTemplate telephoneTemplate();

Trunk trunk();

} // namespace TemplateFixtures
