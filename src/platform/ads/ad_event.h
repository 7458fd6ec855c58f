// An event of an ad object: handlers added in code, called in the order
// they were added, on the main thread, from the ads sandbox's frame hook.
// A handler that throws is logged and the next one still runs; once the
// ad is destroyed (even by one of the handlers) no further handler runs.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace engine {

template <class... A>
class AdEvent {
 public:
  using Handler = std::function<void(A...)>;
  using HandlerId = uint64_t;

  HandlerId Add(Handler h) {
    handlers_.emplace_back(++lastId_, std::move(h));
    return lastId_;
  }
  AdEvent& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  void Remove(HandlerId id) {
    std::erase_if(handlers_, [id](const auto& p) { return p.first == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }

  // `alive` expires when the ad is destroyed; only locals are used once
  // the first handler has run, since a handler may delete the ad.
  void Invoke(const std::weak_ptr<void>& alive, const char* name, const A&... a) const {
    auto snapshot = handlers_;
    for (auto& entry : snapshot) {
      if (alive.expired()) return;
      try {
        entry.second(a...);
      } catch (const std::exception& e) {
        Log::Error(std::string("exception in ad event ") + name + " handler: " + e.what());
      } catch (...) {
        Log::Error(std::string("unknown exception in ad event ") + name + " handler");
      }
    }
  }

 private:
  std::vector<std::pair<HandlerId, Handler>> handlers_;
  HandlerId lastId_ = 0;
};

}  // namespace engine
