// TEMPORARY: weak placeholders for media routines not yet built (see app/unbuilt.cpp).
#include <stdexcept>
#include "media/picture.h"
#include "media/sound.h"
#include "media/sprite_list.h"
#include "media/surface.h"
#define UNBUILT(n) throw std::logic_error(n " is not built yet")

#include "media/sdl_audio.h"
