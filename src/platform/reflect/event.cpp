/*
 * Runs, reads, writes and remaps the list of calls an event holds as data, each a target object, a
 * handler and perhaps an argument. Reading happens in two steps: ReadEventCalls checks the JSON
 * and adds an empty call for each sound entry, then a deferred task resolves the target and
 * handler and fills that call in. InvokeCalls later walks a copy of the list. Handlers are found
 * through the type registry, and a call keeps a pointer to its HandlerInfo.
 */
#include "platform/reflect/event.h"

#include "platform/core/log.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace engine {

ListenerId EventBase::NextListenerId() {
  // One counter serves all events and is raised before it is returned, so the first id is 1.
  static ListenerId next = 0;
  return ++next;
}

namespace {
// Builds the name used in the re-entry error; a null handler shows as "?".
std::string Describe(const Object* target, const HandlerInfo* h) {
  std::string name = h ? h->name : "?";
  if (const auto* c = dynamic_cast<const Component*>(target))
    return c->GetType().name + "." + name + " on " + c->Owner().Path();
  if (const auto* o = dynamic_cast<const SceneObject*>(target)) return "SceneObject." + name + " on " + o->Path();
  return name;
}
}  // namespace

// Runs the calls in list order. `dynamicArg` may be null; it reaches only the calls marked
// dynamic.
void EventBase::InvokeCalls(const HandlerArg* dynamicArg) const {
  if (stopped_) return;
  if (depth_ >= kMaxReentry) {
    // A call of this event fires it again (a button whose click presses
    // itself): stop here rather than run until the stack overflows.
    stopped_ = true;
    const PersistentCall* c = running_;
    Log::Error("Event stopped: it fired itself " + std::to_string(kMaxReentry) + " times over, through " +
               (c ? Describe(c->target.Get(), c->handler) : std::string("a listener")) +
               "; its remaining calls are skipped");
    return;
  }
  // Counts one level of nesting and puts back the outer running call on the way out, since
  // `running_` points into this level's snapshot, which ends with it. The stop flag is cleared
  // only when the outermost level leaves, so the event can fire again afterwards.
  struct Depth {
    const EventBase& e;
    const PersistentCall* outer;
    explicit Depth(const EventBase& x) : e(x), outer(x.running_) { ++e.depth_; }
    ~Depth() {
      e.running_ = outer;
      if (--e.depth_ == 0) e.stopped_ = false;
    }
  } depth(*this);
  auto snapshot = calls_;  // a handler may change this event
  for (const PersistentCall& c : snapshot) {
    // Once the innermost level has set the flag, each enclosing level ends here too; otherwise its
    // remaining calls would start the nesting anew.
    if (stopped_) break;
    Object* target = c.target.Get();
    // Also catches a call left empty because its deferred task failed.
    if (!target || !c.handler) {
      Log::Error("Event call skipped: the target " + c.targetText + " of " +
                 (c.handler ? c.handler->name : std::string("?")) + " is gone");
      continue;
    }
    // A dynamic call fired without a value falls back to its own `arg`.
    const HandlerArg& arg = c.dynamic && dynamicArg ? *dynamicArg : c.arg;
    running_ = &c;
    Guarded(target, c.handler->name, [&] { c.handler->call(*target, arg); });
  }
}

namespace {

// Accepts components of every type; the static_cast to Component in ReadEventCalls relies on this
// check.
RefTarget AnyComponent() {
  RefTarget r;
  r.kind = RefTarget::Kind::Component;
  r.typeName = "component";
  r.accepts = [](const Object* o) { return dynamic_cast<const Component*>(o) != nullptr; };
  return r;
}

RefTarget AnySceneObject() {
  RefTarget r;
  r.kind = RefTarget::Kind::SceneObject;
  r.typeName = "SceneObject";
  r.accepts = [](const Object* o) { return dynamic_cast<const SceneObject*>(o) != nullptr; };
  return r;
}

// Lists the type's own handlers before those of its bases, and leaves out the ones that
// ReadEventCalls would refuse as not bindable.
std::string HandlerList(const TypeInfo& t) {
  std::string s;
  for (const TypeInfo* x = &t; x; x = x->base)
    for (const auto& h : x->handlers)
      if (h.bindable) s += (s.empty() ? "" : ", ") + h.name;
  return s.empty() ? "none" : s;
}

// An Int handler refuses 2.5, while Float takes any number. Objects are given as a path, or null
// for none.
bool ArgMatches(ArgKind want, JsonView v) {
  switch (want) {
    case ArgKind::Bool: return v.IsBool();
    case ArgKind::Int: return v.IsInteger();
    case ArgKind::Float: return v.IsNumber();
    case ArgKind::String: return v.IsString();
    case ArgKind::Object: return v.IsString() || v.IsNull();
    default: return false;
  }
}

}  // namespace

void ReadEventCalls(JsonView v, EventBase& out, ArgKind dynamicKind, ReadContext& ctx) {
  if (!v.IsArray()) {
    ctx.Error(std::string("expected an event (a list of calls), got ") + v.KindName());
    return;
  }
  // Cleared only after the array check, so a value of the wrong kind leaves the existing calls as
  // they were.
  out.ClearPersistentCalls();
  for (size_t i = 0; i < v.Size(); ++i) {
    ReadContext::Scope scope(ctx, "call " + std::to_string(i));
    JsonView c = v.At(i);
    if (!c.IsObject()) {
      ctx.Error(std::string("expected a call {\"target\", \"method\", \"arg\"}, got ") + c.KindName());
      continue;
    }
    // Collects every problem of the entry before skipping it, so one read reports them all.
    bool ok = true;
    for (size_t k = 0; k < c.Size(); ++k)
      if (std::string_view key = c.KeyAt(k); key != "target" && key != "method" && key != "arg") {
        ctx.Error("unknown key '" + std::string(key) + "' in a call; expected target, method and arg");
        ok = false;
      }
    if (!c.Has("target") || !c.Get("target").IsString()) {
      ctx.Error("a call needs \"target\": a path such as \"/A/B\" or \"/A/B#Type\"");
      ok = false;
    }
    if (!c.Has("method") || !c.Get("method").IsString()) {
      ctx.Error("a call needs \"method\": the name of a handler");
      ok = false;
    }
    if (!ok) continue;
    std::string target = c.Get("target").AsString();
    std::string method = c.Get("method").AsString();
    // The document outlives the deferred tasks (they run before it goes).
    JsonView argJson = c;
    const bool hasArg = c.Find("arg", argJson);
    // The empty call holds the place, keeping calls in document order whenever the tasks run. The
    // index comes from the list, not from `i`: if entry 1 of three is malformed, entry 2 gets slot
    // 1.
    out.AddPersistentCall(PersistentCall{});
    size_t index = out.Calls().size() - 1;
    // Pointers, because [=] would copy the objects behind the references. The event must stay at
    // this address until the task has run.
    EventBase* ev = &out;
    ReadContext* cx = &ctx;
    ctx.Defer([=] {
      PersistentCall call;
      call.targetText = target;
      // "/A/B#Type" names a component, whose own type supplies the handlers; "/A/B" names the
      // scene object, whose handlers come from SceneObjectMethods.
      bool wantsComponent = target.find('#') != std::string::npos;
      Object* o = cx->Resolve(target, wantsComponent ? AnyComponent() : AnySceneObject());
      if (!o) return;
      const TypeInfo& type =
          wantsComponent ? static_cast<Component*>(o)->GetType() : TypeRegistry::Get().SceneObjectMethods();
      const HandlerInfo* h = type.FindHandler(method);
      if (!h || !h->bindable) {
        cx->Error("unknown method '" + method + "' on " + type.name + "; it has: " + HandlerList(type));
        return;
      }
      call.target.Reset(o);
      call.handler = h;
      // Without "arg", the handler must take nothing or exactly the kind the event passes when
      // fired.
      if (!hasArg) {
        if (h->arg == ArgKind::None) {
        } else if (h->arg == dynamicKind) {
          call.dynamic = true;
        } else {
          cx->Error("method '" + method + "' takes " + ArgKindName(h->arg) + "; give it as \"arg\"");
          return;
        }
      } else {
        JsonView a = argJson;
        if (h->arg == ArgKind::None || h->arg == ArgKind::EventData) {
          cx->Error("method '" + method + "' takes " + ArgKindName(h->arg) + ", so \"arg\" must be left out");
          return;
        }
        if (!ArgMatches(h->arg, a)) {
          cx->Error("method '" + method + "' takes " + ArgKindName(h->arg) + ", got " + a.KindName());
          return;
        }
        call.arg.kind = h->arg;
        switch (h->arg) {
          case ArgKind::Bool: call.arg.b = a.AsBool(); break;
          case ArgKind::Int: call.arg.i = int(a.AsInteger()); break;
          case ArgKind::Float: call.arg.f = float(a.AsNumber()); break;
          case ArgKind::String: call.arg.s = a.AsString(); break;
          case ArgKind::Object:
            // Null passes the check above and leaves the object reference unset.
            if (!a.IsNull()) {
              Object* arg = cx->Resolve(a.AsString(), h->objectParam);
              if (!arg) return;
              call.arg.object.Reset(arg);
            }
            break;
          default: break;
        }
      }
      // Looked up by index now, since later entries may have grown the list after this task was
      // queued.
      ev->MutableCalls()[index] = std::move(call);
    });
  }
}

std::string WriteEventCalls(const EventBase& e) {
  std::string s = "[";
  for (size_t i = 0; i < e.Calls().size(); ++i) {
    const auto& c = e.Calls()[i];
    if (i) s += ",";
    s += "{\"target\":" + JsonQuote(c.targetText) + ",\"method\":" + JsonQuote(c.handler ? c.handler->name : "") + "}";
  }
  return s + "]";
}

void RemapEventCalls(EventBase& e, const RemapFn& fn) {
  for (auto& call : e.MutableCalls()) {
    // Where `fn` gives null, the reference keeps its present object.
    if (Object* t = call.target.Get())
      if (Object* n = fn(t)) call.target.Reset(n);
    if (Object* a = call.arg.object.Get())
      if (Object* n = fn(a)) call.arg.object.Reset(n);
  }
}

}  // namespace engine
