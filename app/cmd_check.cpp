// doctor check: every error of every file, one line each; exit 1 if any.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/scene_lint.h"
#include "platform/assets/asset_db.h"
#include "platform/loader/json_file.h"
#include "platform/loader/scene_builder.h"
#include "platform/render/model.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

namespace {

// The glTF files of every model loaded, read as play reads them
// (Model::LoadFiles: the same reader, folder rule and budgets).
void CheckModelFiles(const engine::AssetDb& db, const std::string& assetsDir, const std::string& file,
                     std::vector<engine::Diagnostic>& errors) {
  // The database holds assets of several kinds, so the cast picks out the models and passes over
  // the rest.
  for (const auto& a : db.All())
    if (auto* m = dynamic_cast<engine::Model*>(a.get())) {
      std::string error;
      // A failed model does not end the loop, so one run reports every broken one. The error is
      // filed under the checked file, with 0, 0 for want of a position.
      if (!m->LoadFiles(assetsDir, &error)) errors.push_back({"", error, 0, 0, file});
    }
}

// The shape of the root picks the check: "scenes" means a build list, "assets" without "objects"
// an asset file, and anything else goes to the scene builder. A file with both "assets" and
// "objects" is therefore checked as a scene. Only that last branch fills `warnings`.
std::vector<engine::Diagnostic> CheckFile(const std::string& file, const std::string& assetsDir,
                                          std::vector<engine::Diagnostic>& warnings) {
  std::vector<engine::Diagnostic> errors;
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    errors.push_back({"", "is a directory; give the files in it (" + file + "/*.json)", 0, 0, file});
    return errors;
  }
  engine::JsonFile doc;
  if (!doc.Load(file, errors)) return errors;
  engine::EngineOptions o;
  o.memorySettings = true;
  o.echoLog = false;
  o.assetsDir = assetsDir;
  engine::Engine e(o);
  const auto& root = doc.Root();
  if (root.is_object() && root.contains("scenes")) {
    e.Scenes().LoadBuildList(file, errors);
    for (const auto& s : e.Scenes().BuildList())
      if (std::error_code ec; !std::filesystem::is_regular_file(s.file, ec))  // never opened: a FIFO would hang
        errors.push_back({"build entry " + std::to_string(s.index), "no scene file " + s.file, 0, 0, file});
  } else if (root.is_object() && root.contains("assets") && !root.contains("objects")) {
    engine::AssetDb db("");
    if (db.LoadFile(file, errors)) CheckModelFiles(db, assetsDir, file, errors);
  } else {
    engine::SceneBuilder b(e, file);
    b.BuildAll();
    errors = b.Errors();
    if (errors.empty())
      if (auto scene = b.TakeScene()) {
        LintFindings found;
        LintScene(*scene, e.Scenes().BuildList(), file, found);
        errors = std::move(found.errors);
        warnings = std::move(found.warnings);
      }
    // This asks the builder's own list, not `errors`, so lint errors do not hold back the model
    // check. It must follow the lint, whose assignment to `errors` would discard model errors
    // added earlier.
    if (b.Errors().empty()) CheckModelFiles(e.Assets(), e.Assets().Dir(), file, errors);
  }
  return errors;
}

}  // namespace

int RunCheck(const CommandLine& cl) {
  if (cl.files.empty()) {
    std::fprintf(stderr, "doctor check: give one or more files\n");
    return 2;
  }
  std::string assets = FindAssetsDir(cl.assetsDir);
  size_t total = 0, bad = 0;
  for (const auto& f : cl.files) {
    std::vector<engine::Diagnostic> errors, warnings;
    // Caught per file, so an exception in one still lets the rest be checked.
    try {
      errors = CheckFile(f, assets, warnings);
    } catch (const std::exception& ex) {
      errors.push_back({"", std::string("internal error while checking: ") + ex.what(), 0, 0, f});
    }
    for (const auto& d : warnings) std::printf("%s\n", engine::FormatDiagnostic(d).c_str());
    for (const auto& d : errors) std::printf("%s\n", engine::FormatDiagnostic(d).c_str());
    // `total` counts errors and `bad` counts files: three files with 0, 2 and 1 errors give 3 and
    // 2. Warnings enter neither, so they leave the exit status at 0.
    total += errors.size();
    bad += errors.empty() ? 0 : 1;
  }
  std::printf("%zu file(s) checked, %zu with errors, %zu error(s)\n", cl.files.size(), bad, total);
  // Not the count itself: an exit status keeps only eight bits on POSIX, and 256 errors would read
  // as success.
  return total ? 1 : 0;
}
