#pragma once

#include "ui/windowcatalog.h"

// Every subsystem's main and menu windows, as start-up creates them.
WindowCatalog programCatalog();
