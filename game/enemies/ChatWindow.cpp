/*
 * Loads every dialogue into a map of id to pages on waking, then pages through one at a time. Show
 * copies the pages, starts the window's animation and sets isChat; while that is set, Update
 * counts taps and redraws, and the tap after the last page runs Hide, which raises the completion
 * event. Awake has to run before Show, since Show looks ids up only in the map it filled.
 */
#include "game/enemies/ChatWindow.h"

#include <pugixml.hpp>

#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Text.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"

namespace wf {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the marker is not
// replaced again. An empty marker would match forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void ChatWindow::Awake() {
  _Instance = this;
  if (!text_content) {
    if (eng::Transform* child = transform().Find(kTextChild))
      text_content = child->gameObject().GetComponent<eng::Text>();
  }
  if (!_tween) _tween = gameObject().GetComponent<eng::TweenHolder>();
  RegisterMethod("Hide", [this] { Hide(); });
  ReadDialogues();
}

// Each element's first attribute is its id, each of its "content" children one page (the
// child's first attribute), in document order.
void ChatWindow::ReadDialogues() {
  xmlDoc = XmlManager::GetXmlDoc(kDocument);
  for (const pugi::xpath_node& found : xmlDoc->select_nodes("/Infos/Info")) {
    const pugi::xml_node info = found.node();
    const std::optional<int> parsed = XmlValue::ParseInt(info.first_attribute().as_string());
    if (!parsed) throw eng::Fault("a dialogue of the chat document has no whole-number id");
    const int id = *parsed;
    std::vector<std::string> pages;
    for (const pugi::xml_node& content : info.children("content")) {
      // A child without attributes still becomes an empty page, so it takes a tap of its own to
      // pass.
      const pugi::xml_attribute text = content.first_attribute();
      pages.push_back(text ? text.as_string() : "");
    }
    if (!dialogueDict.emplace(id, std::move(pages)).second)
      throw eng::Fault("the chat document holds dialogue " + std::to_string(id) + " twice");
  }
}

std::string ChatWindow::Markup(const std::string& page) {
  std::string text = page;
  const std::string size = std::to_string(kMarkupSize);
  // None of the inserted tags contains a marker, so a later pass cannot damage the output of an
  // earlier one.
  ReplaceAll(text, "%", "<color=red><size=" + size + ">");
  ReplaceAll(text, "#", "<color=green><size=" + size + ">");
  ReplaceAll(text, "*", "</size></color>");
  ReplaceAll(text, "\\n", "\n");
  return text;
}

void ChatWindow::Show(int id) {
  auto found = dialogueDict.find(id);
  if (found == dialogueDict.end())
    throw eng::Fault("the chat document has no dialogue " + std::to_string(id));
  // Display reads page 0 unchecked, so a dialogue without pages must not open.
  if (found->second.empty())
    throw eng::Fault("dialogue " + std::to_string(id) + " of the chat document has no page");
  currentContents = found->second;
  content_index = 0;
  all_content_index = static_cast<int>(currentContents.size());
  if (_tween) _tween->PlayForward();
  Display();
  isChat = true;
  shownFrame_ = eng::Time::inFrame() ? eng::Time::frameCount() : -1;
  eng::log::Event("chat.show", {{"id", std::to_string(id)}});
}

// The tap that happens to fall in the frame the window opens was meant for something else.
void ChatWindow::Update() {
  if (!isChat || eng::Time::frameCount() == shownFrame_) return;
  if (!eng::Input::PointerDown() && !eng::Input::GetKeyDown(SDL_SCANCODE_J)) return;
  // With two pages the first tap moves to 1 and redraws; the second reaches 2 and closes.
  content_index += 1;
  if (content_index < all_content_index) {
    Display();
  } else {
    // Cleared before the event goes out: a listener may call Show from it, and clearing afterwards
    // would shut that new dialogue to taps.
    isChat = false;
    Hide();
  }
}

void ChatWindow::Display() {
  if (text_content)
    text_content->setText(Markup(currentContents[static_cast<size_t>(content_index)]));
}

void ChatWindow::Hide() {
  if (_tween) _tween->PlayBackwards();
  eng::log::Event("chat.complete");
  EventChatCompleteHandle.Raise(this, "EventChatCompleteHandle");
}

}  // namespace wf
