/*
 * Reduces label text to what is heard and hashes it into the name of its recording. NormaliseLine
 * has to run first: the other functions take the bytes as given, so a stray space or tag would
 * change the key.
 */
#include "menus/speech_key.h"

#include <cstdint>

namespace speech {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

std::string NormaliseLine(std::string_view text) {
  // Tags first: "<b>Hi</b>" is heard as "Hi". A '<' with no closing '>'
  // before the next '<' is plain text.
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // In "a < b <i>c</i>" the first '<' meets another '<' and is kept, while both tags are
      // skipped, giving "a < b c".
      size_t end = text.find_first_of("<>", i + 1);
      if (end != std::string_view::npos && text[end] == '>') {
        i = end;
        continue;
      }
    }
    plain += text[i];
  }
  std::string out;
  bool gap = false;
  for (char c : plain) {
    if (IsSpace(c)) {
      // A gap is written just before the next visible character, so spaces at either end vanish.
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

bool IsSpeakable(std::string_view line) {
  for (char c : line) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and count as speech; "..." does
    // not.
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80) return true;
  }
  return false;
}

std::string LineKey(std::string_view line) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : line) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  static const char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[size_t(i)] = kHex[h & 15];
  return out;
}

std::string ClipFileName(std::string_view line) { return LineKey(line) + ".wav"; }

}  // namespace speech
