// Fixed texts converted once.
#include "media/cp932.h"

#include <map>
#include <mutex>

// The cache is keyed by pointer, not text, so the same literal is converted only once; map nodes
// never move, so returned references stay valid.
const std::string& sj(const char* utf8) {
  static std::map<const char*, std::string> cache;
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, to_cp932(utf8)).first;
  return it->second;
}
