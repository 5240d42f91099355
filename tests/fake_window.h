// The fuzz targets' way in to the recording window of the tests.
#pragma once

#include "support/fake_window.h"
