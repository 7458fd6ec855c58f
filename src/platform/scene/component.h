// Base of every component. Lifecycle calls, in order: Awake (when its
// object is first active), OnEnable, Start (once, before the first Update),
// Update / FixedUpdate / LateUpdate, OnDisable, OnDestroy. See
// docs/frame-order.md. Overrides of these calls must be public.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/pool.h"
#include "platform/schedule/sequence.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;
class TypeInfo;
template <class T>
class TypeBuilder;
template <class T>
const TypeInfo& TypeOf();

class Component : public Object {
 public:
  static constexpr std::string_view kTypeName = "Component";
  using Super = void;
  static void Reflect(TypeBuilder<Component>& b);

  Component();
  ~Component() override;
  virtual const TypeInfo& GetType() const;
  // GetType(), remembered after the first call (component lookups ask it
  // of every component they pass).
  const TypeInfo& Type() const { return type_ ? *type_ : *(type_ = &GetType()); }

  // Components come from size-class pools (see core/pool.h).
  static void* operator new(size_t size) { return PoolAllocate(size); }
  static void operator delete(void* p, size_t size) noexcept { PoolFree(p, size); }

  SceneObject& Owner() const { return *owner_; }
  // The owner's transform, remembered after the first call (hot in
  // per-frame code).
  Transform& GetTransform() const { return transform_ ? *transform_ : FindTransform(); }
  // The engine that runs it, remembered after the first call, so per-frame
  // code reaches the engine and its clock without touching its object.
  Engine& GetEngine() const { return engine_ ? *engine_ : FindEngine(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Timed calls of this component's registered handlers, in scaled time.
  // They keep running while the object is inactive; a call never runs in
  // the frame that scheduled it.
  void Invoke(std::string_view handler, float delay);
  void InvokeRepeating(std::string_view handler, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view handler);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view handler) const;

  // Timed sequences. Returns 0 (and logs) when the object is inactive.
  SequenceId StartSequence(Sequence s, std::string_view name = "sequence");
  SequenceId StartSequence(std::string_view registeredName);
  void StopSequence(SequenceId id);
  void StopAllSequences();

  std::string DebugPath() const override;
  uint64_t CreationOrder() const { return order_; }

 protected:
  SceneObject* OwnerIfAny() const { return owner_; }

 private:
  Transform& FindTransform() const;
  Engine& FindEngine() const;
  friend class SceneObject;
  friend class Engine;
  friend class Lifecycle;
  friend class SceneBuilder;
  friend class Cloner;
  // The flags first: they fill the tail of Object, so the header is one
  // cache line (64 bytes) and a per-frame call that reads the clock and
  // writes the transform touches only it, its own fields and the transform.
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable issued without a matching OnDisable
  uint8_t lists_ = 0;  // per-frame lists it is in (PhaseBits)
  SceneObject* owner_ = nullptr;
  // Cache of the owner's scene's engine; reset when the object moves to
  // another scene.
  mutable Engine* engine_ = nullptr;
  mutable Transform* transform_ = nullptr;  // cache of owner_'s; reset if it is replaced
  mutable const TypeInfo* type_ = nullptr;  // cache of GetType()
  uint64_t order_ = 0;
};

}  // namespace engine

#define ENGINE_COMPONENT(Type, Base)                                                                      \
 public:                                                                                                  \
  static constexpr std::string_view kTypeName = #Type;                                                    \
  using Super = Base;                                                                                     \
  const ::engine::TypeInfo& GetType() const override { return ::engine::TypeOf<Type>(); }                 \
  static void* operator new(size_t size) { return ::engine::TypePool<Type>::Allocate(size); }             \
  static void operator delete(void* p, size_t size) noexcept { ::engine::TypePool<Type>::Free(p, size); } \
                                                                                                          \
 private:
