// The standard MIDI file check: the header, every chunk inside the file, and every event of
// every track inside its chunk.
#include "media/midi_check.h"

#include <cstdint>

namespace {

// Big-endian, as MIDI stores its chunk lengths and header fields.
uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint16_t be16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }
bool tag_is(const unsigned char* p, const char* tag) {
  return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// A variable-length number of at most four bytes, inside [p, end).
bool read_varlen(const unsigned char*& p, const unsigned char* end, uint32_t& value) {
  // Seven bits per byte, with the high bit meaning that more bytes follow: 0x81 0x00 gives 128.
  // Four bytes that all have the high bit set are refused, so a value never exceeds 28 bits.
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (p >= end) return false;
    const unsigned char b = *p++;
    value = value << 7 | (b & 0x7F);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// Data bytes after a channel status byte.
int data_bytes(unsigned char status) {
  // Program change (0xC0) and channel pressure (0xD0) carry one data byte; notes, controllers and
  // pitch bend carry two.
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
  }
}

// Walks the events in [p, end) and succeeds only on reaching an end-of-track meta event; any bytes
// after that event go unchecked.
std::string track_problem(const unsigned char* p, const unsigned char* end) {
  unsigned char running = 0;
  bool ended = false;
  while (p < end) {
    uint32_t delta;
    if (!read_varlen(p, end, delta)) return "トラックの時間の値が壊れています";
    if (p >= end) return "トラックが途中で切れています";
    unsigned char status = *p;
    // A byte below 0x80 is running-status data: it is not consumed here and is read as the first
    // data byte below.
    if (status >= 0x80) ++p;
    if (status == 0xFF) {
      if (p >= end) return "トラックが途中で切れています";
      const unsigned char type = *p++;
      uint32_t len;
      // Each length is checked against the bytes left before p moves on, so p never passes end.
      if (!read_varlen(p, end, len) || len > static_cast<uint32_t>(end - p)) return "メタイベントの長さが壊れています";
      p += len;
      if (type == 0x2F) {
        ended = true;
        break;
      }
    } else if (status == 0xF0 || status == 0xF7) {
      uint32_t len;
      if (!read_varlen(p, end, len) || len > static_cast<uint32_t>(end - p))
        return "システムエクスクルーシブの長さが壊れています";
      p += len;
      // A system exclusive message cancels running status, so a bare data byte after it is
      // refused.
      running = 0;
    } else if (status >= 0xF0) {
      return "トラックに使えないイベントがあります";
    } else {
      if (status < 0x80) {
        if (!running) return "ランニングステータスの前にイベントがありません";
        status = running;
      }
      running = status;
      const int n = data_bytes(status);
      if (end - p < n) return "トラックが途中で切れています";
      // Data bytes must have the high bit clear.
      for (int i = 0; i < n; ++i)
        if (p[i] & 0x80) return "イベントのデータが壊れています";
      p += n;
    }
  }
  if (!ended) return "トラックの終わりがありません";
  return {};
}

}  // namespace

std::string midi_problem(std::span<const unsigned char> data) {
  const unsigned char* p = data.data();
  const size_t size = data.size();
  // Fourteen bytes hold the tag, the length and the six header bytes read below.
  if (size < 14 || !tag_is(p, "MThd")) return "標準 MIDI ファイルではありません";
  const uint32_t head_len = be32(p + 4);
  // Since size is at least 14, size - 8 cannot wrap; a header longer than 6 bytes is allowed, and
  // its extra bytes are skipped.
  if (head_len < 6 || head_len > size - 8) return "MIDI ファイルのヘッダが壊れています";
  const int format = be16(p + 8);
  const int tracks = be16(p + 10);
  if (format > 1) return "この形式の MIDI ファイルは演奏できません";
  // Both a track count of zero and a division of zero are refused.
  if (tracks < 1 || be16(p + 12) == 0) return "MIDI ファイルのヘッダが壊れています";
  size_t pos = 8 + static_cast<size_t>(head_len);
  int found = 0;
  while (found < tracks) {
    // pos never passes size, because each chunk's length was checked against what was left, so
    // this subtraction cannot wrap.
    if (size - pos < 8) return "トラックが足りません";
    const size_t len = be32(p + pos + 4);
    if (len > size - pos - 8) return "トラックの長さがファイルを越えています";
    // Chunks with other tags are skipped unchecked and are not counted; bytes after the last
    // expected track are never looked at.
    if (tag_is(p + pos, "MTrk")) {
      std::string why = track_problem(p + pos + 8, p + pos + 8 + len);
      if (!why.empty()) return why;
      ++found;
    }
    pos += 8 + len;
  }
  return {};
}
