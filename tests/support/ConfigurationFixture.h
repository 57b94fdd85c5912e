#pragma once
// A whole configuration built in code, of a chosen size, for round trips and benchmarks:
//   Model::Morv site = ConfigurationFixture::build({.devices = 5000, .zonesPerDevice = 8});
//   Model::Morv expected = ConfigurationFixture::documentForm(site); // what the root document keeps
// Every list is in ascending ID order, as the document readers sort them.
#include "model/records/Morv.h"

namespace ConfigurationFixture {

struct Size {
    int controllers = 3;
    int devices = 30;
    int zonesPerDevice = 4;
    int eqBands = 3;
    int actions = 80;
    int events = 12;
    int scheduledActions = 6;
    int zoneGroups = 10;
    int takes = 15;
    int templates = 3;
    int toneDays = 4;
};

Model::Morv build(const Size& size = {});

// The record the root document gives back for `full`: no tone schedule, tone templates, user
// groups, logins or fault descriptions (they have documents of their own), button/LCD templates
// in their short form, zones without their EQ, sound-masking and ambient documents, and no unused
// actions but those of touch-screen stations.
Model::Morv documentForm(const Model::Morv& full);

} // namespace ConfigurationFixture
