#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace eng {
class WebRequest;
}

namespace wf {

// The scrambled downloader's listener on its screen (beside QuilmAssets on the same object):
// it writes the downloader's progress to the event log and opens the main menu once every
// asset is in the store, or at once when the list names none.
class LoadTest : public eng::Component {
 public:
  static constexpr const char* kStart = "download assets start now!";
  static constexpr const char* kDownloading = "downloading assets...";
  static constexpr const char* kComplete = "download assets complete!";

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnDownLoadStart();
  void OnDownLoading();
  void OnDownLoadComplete();
  static void Note(const char* text);

  eng::Subscription start_, loading_, complete_;
  // The download last written as "downloading assets...": one line per download.
  std::weak_ptr<eng::WebRequest> lastDownload_;
};

}  // namespace wf
