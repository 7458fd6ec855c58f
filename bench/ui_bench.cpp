// What the front end's UI pass asks of the engine each frame, beside a
// large 3D world: the canvases' draw list, the graphics outside every
// canvas, the input fields and drop-downs, and each graphic's canvas.
// "Lists" is the engine as it is (lists kept by enable and disable, canvases
// remembered per graphic); "Walk" finds the same things by walking the loaded
// scenes every frame, as a pass without those lists must.
//   build/default/bench/bench_ui_bench
// The ratio to read: Walk/N over Lists/N at the same N (world objects).
// BannerHook: the ads' frame hook with a banner across the top and a
// medium rectangle showing, the banners unchanged from frame to frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"
#include "platform/ads/ads_sandbox.h"
#include "platform/ads/banner_view.h"
#include "platform/modules.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

using namespace engine;

namespace {

// `world` plain objects in rooms of 10 (a 3D level's props), a canvas of
// 200 images in panels of 10, an input field and a drop-down.
std::string SceneText(int world) {
  std::string s = R"({"name": "UiBench", "objects": [)";
  for (int r = 0; r < world / 10; ++r) {
    s += R"({"name": "Room)" + std::to_string(r) + R"(", "children": [)";
    for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + R"({"name": "P)" + std::to_string(i) + "\"}";
    s += "]},";
  }
  s += R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)";
  for (int p = 0; p < 20; ++p) {
    s += R"({"name": "Panel)" + std::to_string(p) + R"(", "components": [{"type": "RectTransform"}], "children": [)";
    for (int i = 0; i < 10; ++i)
      s += std::string(i ? "," : "") + R"({"name": "I)" + std::to_string(i) +
           R"(", "components": [{"type": "RectTransform", "size": [40, 40]}, {"type": "Image"}]})";
    s += "]},";
  }
  s += R"({"name": "Field", "components": [{"type": "RectTransform"}, {"type": "InputField"}]},
          {"name": "Drop", "components": [{"type": "RectTransform"}, {"type": "Dropdown"}]}]}]})";
  return s;
}

struct Setup {
  std::unique_ptr<Engine> engine;
  explicit Setup(int world) {
    RegisterPlatformModules();
    EngineOptions o;
    o.memorySettings = true;
    o.echoLog = false;
    engine = std::make_unique<Engine>(o);
    std::string file = "/tmp/doctor-ui-bench-" + std::to_string(world) + ".json";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs(SceneText(world).c_str(), f);
    std::fclose(f);
    if (!engine->Scenes().LoadSceneNow(file)) std::abort();
    engine->Step(1.0f / 60);
  }
};

void Lists(benchmark::State& state) {
  Setup s(int(state.range(0)));
  auto* ui = s.engine->GetSystem<UiSystem>();
  for (auto _ : state) {
    size_t n = 0;
    for (const UiDrawItem& item : ui->DrawList()) n += item.graphic->GetCanvas() == item.canvas;
    n += ui->FreeGraphics().size();
    for (InputField* f : ui->InputFields()) n += Canvas::RootOf(f->Owner()) != nullptr;
    n += ui->Dropdowns().size();
    benchmark::DoNotOptimize(n);
  }
}

void Walk(benchmark::State& state) {
  Setup s(int(state.range(0)));
  Engine& e = *s.engine;
  auto* ui = e.GetSystem<UiSystem>();
  for (auto _ : state) {
    size_t n = 0;
    for (const UiDrawItem& item : ui->DrawList()) n += Canvas::RootOf(item.graphic->Owner()) == item.canvas;
    for (Scene* sc : e.LoadedScenes())
      for (const auto& root : sc->Roots()) {
        if (!root->ActiveInHierarchy() || root->GetComponent<Canvas>()) continue;
        for (Graphic* g : root->GetComponentsInChildren<Graphic>()) n += g->Enabled() && !Canvas::RootOf(g->Owner());
      }
    for (InputField* f : e.FindObjectsOfType<InputField>())
      if (f->IsActiveAndEnabled()) n += Canvas::RootOf(f->Owner()) != nullptr;
    for (Dropdown* d : e.FindObjectsOfType<Dropdown>()) n += d->IsActiveAndEnabled();
    benchmark::DoNotOptimize(n);
  }
}

void BannerHook(benchmark::State& state) {
  Setup s(0);
  auto* ads = s.engine->GetSystem<AdsSandbox>();
  ads->SetLoadFrames(1);
  BannerView top("ca-app-pub-test/top", AdSize::SmartBanner(), AdPosition::Top);
  BannerView rect("ca-app-pub-test/rect", AdSize::MediumRectangle(), AdPosition::BottomRight);
  top.LoadAd(AdRequest{});
  rect.LoadAd(AdRequest{});
  for (int i = 0; i < 3; ++i) s.engine->Step(1.0f / 60);
  if (ads->VisibleBanners().size() != 2) std::abort();
  for (auto _ : state) ads->OnInput();
}

}  // namespace

BENCHMARK(BannerHook)->Unit(benchmark::kNanosecond);
BENCHMARK(Lists)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Walk)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
