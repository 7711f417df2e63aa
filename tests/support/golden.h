#pragma once
// Whole-frame references: a frame of the game's own 16-bit surface compared, pixel for pixel,
// with a picture kept in tests/golden/NAME.png (8-bit RGB whose channels are the 16-bit ones
// with their high bits repeated, so the file converts back exactly and opens in any viewer).
//
// After an intended change of what the game draws, rewrite the references with
//   LUMIETTA_UPDATE_GOLDEN=1 ctest      (or the one test program)
// and look at the new pictures before committing them.
#include <cstdint>
#include <string>

// Empty when the frame matches its reference (or the reference was just rewritten); otherwise
// what differs. A frame that differs is written beside the build as frames/NAME.actual.png with
// frames/NAME.diff.png, the differing pixels red over the dimmed frame.
std::string compare_golden(const uint16_t* pixels, int width, int height, const std::string& name);
