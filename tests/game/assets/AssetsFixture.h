#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle/BundleWriter.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/files/Files.h"
#include "engine/web/Network.h"
#include "game/assets/AssetSettings.h"
#include "game/assets/KeptBundles.h"
#include "game/common/GameSetting.h"
#include "support/LocalHttpServer.h"
#include "support/Noise.h"
#include "support/WorldFixture.h"

namespace wf::testing {

// A world over a resources folder of the test's own (its manifest, bundle list and hints), a
// private persistent data folder and streaming-assets folder, and a real HTTP server on
// 127.0.0.1 that the test fills.
class AssetsFixture : public test::WorldFixture {
 protected:
  struct Bundle {
    std::string name;
    std::string version = "1.0";
    std::vector<std::string> assets;
    std::string sha256;
  };

  void SetUp() override {
    WorldFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "wf-assets-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(resources() / "xml");
    std::filesystem::create_directories(streaming());
    eng::Resources::SetRoot(resources());
    eng::files::SetPersistentDataPath(data());
    eng::files::SetStreamingAssetsPath(streaming());
    AssetSettings::Reset();
    GameSetting::Reset();
    Tips({"Hint one.", "Hint two."});
    List({});
  }
  void TearDown() override {
    WorldFixture::TearDown();
    eng::Resources::UnmountAll();
    KeptBundles::Reset();
    AssetSettings::Reset();
    eng::Network::SetOffline(false);
    eng::Application::Reset();
    eng::files::SetStreamingAssetsPath({});
    eng::files::SetPersistentDataPath({});
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path resources() const { return root_ / "resources"; }
  // Folders with a space and a letter beyond ASCII in their names, as a player's may have.
  std::filesystem::path data() const { return root_ / "data folder \u00e9"; }
  std::filesystem::path streaming() const { return root_ / "streaming assets"; }

  // The manifest "AssetBundles" with these bundles, each at /bundles/<name>.assetbundle on the
  // test server.
  void Manifest(const std::vector<Bundle>& bundles) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (const Bundle& b : bundles) {
      xml += "  <bundle url=\"" + server_.Url(BundlePath(b.name)) + "\" bundleName=\"" + b.name +
             "\" version=\"" + b.version + "\" size=\"1 KB\"";
      if (!b.sha256.empty()) xml += " sha256=\"" + b.sha256 + "\"";
      xml += ">\n";
      for (const std::string& a : b.assets) xml += "    <asset assetName=\"" + a + "\" />\n";
      xml += "  </bundle>\n";
    }
    Write(resources() / "xml/AssetBundles.xml", xml + "</Infos>\n");
  }
  // The scrambled list "xml/url": each asset at /assets/<name>.bytes on the test server.
  void List(const std::vector<std::string>& assets) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (const std::string& a : assets) {
      xml += "  <Info url=\"" + server_.Url(ScrambledPath(a)) + "\" assetName=\"" + a + "\" />\n";
    }
    Write(resources() / "xml/url.xml", xml + "</Infos>\n");
  }
  void Tips(const std::vector<std::string>& tips) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Infos>\n";
    for (const std::string& t : tips) xml += "  <Info tip=\"" + t + "\" />\n";
    Write(resources() / "xml/Tips.xml", xml + "</Infos>\n");
  }

  static std::string BundlePath(const std::string& name) {
    return "/bundles/" + name + ".assetbundle";
  }
  static std::string ScrambledPath(const std::string& name) { return "/assets/" + name + ".bytes"; }
  // A bundle whose every asset is the text "xml/<asset>" reading "<asset> of <bundle>", with
  // filler bytes so that a download takes more than one read.
  static std::string BundleBytes(const Bundle& b) {
    eng::BundleWriter writer;
    for (const std::string& a : b.assets) {
      writer.Add(a, "xml/" + a + ".txt", a + " of " + b.name);
      writer.Add(a, "Filler/" + a + ".bin", Noise(20000, a.size() + b.name.size()));
    }
    return writer.Finish();
  }
  static std::string Noise(size_t size, size_t seed) { return test::Noise(size, seed); }
  void Serve(const Bundle& b) { server_.Serve(BundlePath(b.name), BundleBytes(b)); }
  // Stores the bundle in the persistent data folder as a finished download of `version` would.
  void Store(const Bundle& b, const std::string& version) {
    std::filesystem::create_directories(data());
    Write(data() / (b.name + ".assetbundle"), BundleBytes(b));
    Write(data() / b.name, version + "\n");
  }

  // Frames until the condition holds, with real time to spare for the request threads.
  bool RunUntil(const std::function<bool()>& condition, double realSeconds = 20) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition() && std::chrono::steady_clock::now() < until) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return condition();
  }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& dataFile) const {
    return std::filesystem::exists(data() / dataFile);
  }
  int Count(const std::string& text) const {
    const std::string log = LogText();
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  test::LocalHttpServer server_;

 private:
  std::filesystem::path root_;
};

}  // namespace wf::testing
