/*
 * Compares resolved paths part by part rather than as strings, so /a/bc is not inside /a/b, while
 * the folder itself counts as inside.
 */
#include "platform/loader/folder_bounds.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

fs::path Resolved(const std::string& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? fs::absolute(p).lexically_normal() : r;
}

}  // namespace

bool ResolvesInside(const std::string& path, const std::string& folder, std::string* target) {
  const fs::path p = Resolved(path), root = Resolved(folder);
  auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
  // Root "/a/b/" against "/a/b/c" stops at root's last, empty part, which still means inside.
  const bool inside = r == root.end() || (std::next(r) == root.end() && r->empty());  // "dir/" ends in an empty part
  if (!inside && target) *target = p.string();
  return inside;
}

}  // namespace engine
