// The dialogue document: the bytes as the shipped "chat" document, read by the chat window,
// which then shows every page of every dialogue it found.
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/enemies/ChatWindow.h"

WF_FUZZ_TARGET(chat) {
  fuzz::BeginInput();
  fuzz::ShipResource("xml/chat.xml", data, size);
  eng::GameObject& canvas = eng::GameObject::Create("Canvas");
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& window = eng::GameObject::Create("ChatWindow", &canvas.transform());
  eng::GameObject::Create(wf::ChatWindow::kTextChild, &window.transform())
      .AddComponent<eng::Text>();
  auto& chat = window.AddComponent<wf::ChatWindow>();
  for (const auto& [id, pages] : chat.dialogueDict) {
    fuzz::ExpectFaults([&, id = id] { chat.Show(id); });
    for (size_t page = 0; page <= pages.size(); ++page) {
      eng::Input::KeyEvent(SDL_SCANCODE_J, true);
      fuzz::Frames(1);
      eng::Input::KeyEvent(SDL_SCANCODE_J, false);
      fuzz::Frames(1);
    }
  }
}
