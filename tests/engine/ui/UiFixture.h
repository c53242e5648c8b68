#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace test {

// Writes every pointer event it receives as "<object>:<event>" into a shared journal.
class Recorder : public eng::Component,
                 public eng::PointerEnterHandler,
                 public eng::PointerExitHandler,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler,
                 public eng::BeginDragHandler,
                 public eng::DragHandler,
                 public eng::EndDragHandler,
                 public eng::DropHandler {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPointerEnter(const eng::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const eng::PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const eng::PointerEventData&) override { Note("down"); }
  void OnPointerUp(const eng::PointerEventData&) override { Note("up"); }
  void OnPointerClick(const eng::PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const eng::PointerEventData&) override { Note("begindrag"); }
  void OnDrag(const eng::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const eng::PointerEventData&) override { Note("enddrag"); }
  void OnDrop(const eng::PointerEventData&) override { Note("drop"); }

 private:
  void Note(const char* what) { journal_.push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>& journal_;
};

// A world with one root canvas, helpers to place widgets on it in screen points (view pixels
// from the bottom-left) and to drive the pointer one frame at a time.
class UiFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    canvasObject_ = &eng::GameObject::Create("Canvas");
    canvas_ = &canvasObject_->AddComponent<eng::Canvas>();
  }

  eng::Canvas& canvas() { return *canvas_; }
  eng::Transform& root() { return canvasObject_->transform(); }

  // An element whose centre is at a screen point, directly under `parent` (the canvas by
  // default).
  eng::GameObject& Element(const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                           eng::Transform* parent = nullptr) {
    eng::GameObject& o = eng::GameObject::Create(name, parent ? parent : &root());
    eng::RectTransform& rt = eng::RectTransform::Of(o);
    rt.Place({0.5f, 0.5f}, {0, 0}, size);
    o.transform().setPosition({centre.x, centre.y, 0});
    return o;
  }
  eng::Image& ImageAt(const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                      eng::Transform* parent = nullptr) {
    return Element(name, centre, size, parent).AddComponent<eng::Image>();
  }

  static eng::Vec2 Normalised(eng::Vec2 screen) {
    return {screen.x / 854.0f, 1 - screen.y / 480.0f};
  }
  // One frame with a pointer action at a screen point before it (pointer 0 by default).
  void Pointer(eng::Input::PointerAction action, eng::Vec2 screen, int pointer = 0) {
    eng::Input::BeginFrame();
    eng::Input::PointerEvent(pointer, action, Normalised(screen));
    world().Tick(1.0f / 60.0f);
  }
  // The same for the pointer of another finger.
  void FingerDown(int pointer, eng::Vec2 p) {
    Pointer(eng::Input::PointerAction::Down, p, pointer);
  }
  void FingerMove(int pointer, eng::Vec2 p) {
    Pointer(eng::Input::PointerAction::Move, p, pointer);
  }
  void FingerUp(int pointer, eng::Vec2 p) { Pointer(eng::Input::PointerAction::Up, p, pointer); }
  void Down(eng::Vec2 p) { Pointer(eng::Input::PointerAction::Down, p); }
  void MoveTo(eng::Vec2 p) { Pointer(eng::Input::PointerAction::Move, p); }
  void Up(eng::Vec2 p) { Pointer(eng::Input::PointerAction::Up, p); }
  void Tap(eng::Vec2 p) {
    Down(p);
    Up(p);
  }

  std::vector<std::string> journal;

 private:
  eng::GameObject* canvasObject_ = nullptr;
  eng::Canvas* canvas_ = nullptr;
};

}  // namespace test
