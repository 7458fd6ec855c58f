// Assets: named, shared resources described in asset files (sprites,
// sounds, materials, animation controllers...). They are engine objects, so
// components hold them through Ref<T> like any other reference.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace engine {

class ReadContext;

class Asset : public Object {
 public:
  static constexpr std::string_view kAssetKind = "asset";
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  virtual std::string_view Kind() const = 0;
  std::string DebugPath() const override { return name_; }
  // After the asset's fields were read: check them and build what is
  // derived from them (samples of a sound, say). Report through ctx.
  virtual void OnLoaded(ReadContext&) {}

 private:
  std::string name_;
};

}  // namespace engine

#define ENGINE_ASSET(Type, KindName)                            \
 public:                                                        \
  static constexpr std::string_view kAssetKind = KindName;      \
  std::string_view Kind() const override { return kAssetKind; } \
                                                                \
 private:
