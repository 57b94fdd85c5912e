#pragma once
// Kept for the includes that still name the old place.
#include "config/devices/interfaces/IMonitorTest.h"
