/*
 * Builds the player's message for an unopenable file.
 */
#include "media/errors.h"

std::string file_open_message(const std::string& path) { return "ファイル " + path + " は開けません"; }
