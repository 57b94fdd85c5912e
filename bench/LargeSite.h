#pragma once
// The large site the whole-configuration benchmarks run on, made once per process, and a root of
// configuration objects over it for the page benchmarks.
#include "config/root/Morv.h"
#include "support/ConfigurationFixture.h"

#include <memory>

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

/// A new root of configuration objects read from the large site.
inline std::shared_ptr<ConfigurationObjects::Morv> largeSiteRoot()
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->ParseModel(largeSite());
    return root;
}

} // namespace Bench
