#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "engine/files/Files.h"
#include "game/common/GameSetting.h"
#include "game/host/DesktopHostBridge.h"
#include "game/host/HostBridge.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace wf::testing {

// A clean world with a private, empty persistent data folder, fresh settings and the desktop
// host stand-in, so each test starts like a first run of the game.
class DataDirFixture : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::files::SetPersistentDataPath(dataDir_);
    GameSetting::Reset();
    auto bridge = std::make_unique<DesktopHostBridge>();
    host_ = bridge.get();
    HostBridge::Install(std::move(bridge));
  }
  void TearDown() override {
    WorldFixture::TearDown();
    HostBridge::Install(nullptr);
    GameSetting::Reset();
    eng::files::SetPersistentDataPath({});
  }

  const std::filesystem::path& dataDir() const { return dataDir_; }
  // The saved copy of a document, as text ("" when there is none).
  std::string Saved(const std::string& name) const {
    std::ifstream in(dataDir_ / (name + ".xml"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void WriteSaved(const std::string& name, const std::string& text) const {
    std::ofstream(dataDir_ / (name + ".xml"), std::ios::binary) << text;
  }
  // What the desktop host stand-in was sent, in order.
  const DesktopHostBridge& host() const { return *host_; }

 private:
  test::TempFolder folder_{"wf-level"};
  const std::filesystem::path dataDir_ = folder_.path();
  DesktopHostBridge* host_ = nullptr;  // owned by HostBridge
};

}  // namespace wf::testing
