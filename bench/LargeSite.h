#pragma once
// The large site the whole-configuration benchmarks run on, made once per process.
#include "support/ConfigurationFixture.h"

namespace Bench {

inline const ConfigurationFixture::Size largeSiteSize{.controllers = 4,
                                                      .devices = 5000,
                                                      .zonesPerDevice = 8,
                                                      .eqBands = 10,
                                                      .actions = 2000,
                                                      .events = 500,
                                                      .zoneGroups = 200,
                                                      .takes = 1000};

inline const Model::Morv& largeSite()
{
    static const Model::Morv root = ConfigurationFixture::build(largeSiteSize);
    return root;
}

} // namespace Bench
