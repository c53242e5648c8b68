#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
class TweenHolder;
}  // namespace eng

namespace pugi {
class xml_document;
}

namespace wf {

// The dialogue window of the play screen: shows a numbered dialogue of the "chat" document
// page by page, a tap (or J) turns the page, and passing the last page closes the window and
// tells whoever listens. Page texts mark names and threats: "%" opens red, "#" green, "*"
// closes either, and a backslash-n breaks the line.
class ChatWindow : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/ChatWindow";
  static constexpr const char* kDocument = "chat";
  static constexpr const char* kTextChild = "text_content";
  static constexpr int kMarkupSize = 25;

  static ChatWindow* Instance() { return _Instance.get(); }

  // Becomes the instance, finds its text and animation, and reads every dialogue.
  void Awake() override;
  // Turns the page on a tap or J while a dialogue is open.
  void Update() override;

  // Opens dialogue `id` at its first page. An unknown id or an empty dialogue is a fault.
  void Show(int id);
  // Closes the window and raises the completion event.
  void Hide();
  // A page as the text shows it: the markers turned into markup.
  static std::string Markup(const std::string& page);

  eng::Subscription AddEventChatCompleteHandle(eng::Multicast<>::Handler handler) {
    return EventChatCompleteHandle.Subscribe(std::move(handler));
  }
  static void RemoveEventChatCompleteHandle(eng::Subscription& subscription) {
    subscription.Reset();
  }

  eng::Ref<eng::Text> text_content;
  eng::Ref<eng::TweenHolder> _tween;
  bool isChat = false;
  int content_index = 0;
  int all_content_index = 0;
  std::map<int, std::vector<std::string>> dialogueDict;
  std::vector<std::string> currentContents;
  std::shared_ptr<pugi::xml_document> xmlDoc;
  eng::Multicast<> EventChatCompleteHandle;

 private:
  void ReadDialogues();
  void Display();

  long long shownFrame_ = -1;  // the frame a dialogue opened in: its tap does not turn a page
  static inline eng::Ref<ChatWindow> _Instance;
};

}  // namespace wf
