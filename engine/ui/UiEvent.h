#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace eng {

// The listener list of a widget event (a button's click, a slider's value change). Listeners
// run in the order they were added, each inside the fault boundary: a throw is logged and the
// next listener still runs. A listener added with an owner is skipped once the owner is
// destroyed, and its faults are reported as the owner's.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  explicit UiEvent(std::string name = "event") : name_(std::move(name)) {}

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) { return Add(std::move(fn), {}, false); }
  int AddListener(const Component& owner, Listener fn) {
    return Add(std::move(fn), owner.weak_from_this(), true);
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Calls every listener; `source` is the widget raising the event, named in fault reports
  // of listeners without an owner. Listeners may add or remove listeners meanwhile: the ones
  // present when the call began run.
  void Invoke(const Component* source, Args... args) const {
    std::vector<Entry> now = listeners_;
    for (const Entry& e : now) {
      const Component* reportAs = source;
      std::shared_ptr<const Component> owner;
      if (e.owned) {
        owner = e.owner.lock();
        if (!owner) continue;
        reportAs = owner.get();
      }
      Guarded(reportAs, name_, [&] { e.fn(args...); });
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    std::weak_ptr<const Component> owner;
    bool owned;
  };

  int Add(Listener fn, std::weak_ptr<const Component> owner, bool owned) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(fn), std::move(owner), owned});
    return id;
  }

  std::string name_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace eng
