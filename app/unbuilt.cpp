// TEMPORARY: weak placeholders for routines not yet built, so that every program links while
// the subsystems are written. A routine defined in its own folder replaces its placeholder.
// This file is deleted once every routine exists.
#include <stdexcept>
#include "app/form.h"
#define UNBUILT(n) throw std::logic_error(n " is not built yet")

