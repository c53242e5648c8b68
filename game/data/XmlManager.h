#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/data/XmlNodeList.h"

namespace wf {

// The store of the game's XML documents. A document has a built-in copy among the resources
// ("xml/" + name, read-only) and, once first read through GetXml, a persistent copy in the
// persistent data folder (name + ".xml") that every later GetXml reads and every SetXml
// rewrites. Nothing is cached: each call parses the whole document afresh. Failures (a missing
// or malformed document, a bad node path, a failed save) throw eng::Fault; a malformed
// persistent copy is reported, never overwritten. A data folder that cannot take a seeded copy
// (read-only, full) is logged once: reads then give the built-in copy, and changes to a
// document without a saved copy there are dropped.
class XmlManager {
 public:
  // The documents are flat lists of a few kilobytes: a copy larger than this, or nesting its
  // elements deeper (the root element is 1 deep), is refused as malformed, before saving it
  // could cost time and memory that grow with the square of its depth.
  static constexpr std::size_t kLargestDocument = 4u << 20;  // 4 MB
  static constexpr int kDeepestNesting = 16;

  // The elements of the persistent copy that `nodePath` (an absolute path such as
  // "/Infos/Info") selects, in document order. Seeds the persistent copy from the built-in one
  // when it is missing; with `canDelete` the persistent file is deleted after the read.
  static XmlNodeList GetXml(const std::string& name, const std::string& nodePath, bool canDelete);

  // The built-in copy, whole; the persistent folder is neither read nor written.
  static std::shared_ptr<pugi::xml_document> GetXmlDoc(const std::string& name);

  // Sets `keyName` = `keyValue` on every element under `nodePath` whose attribute `idName` is
  // exactly the decimal text of `id` (adding the attribute where it is missing), then saves the
  // whole document, also when nothing matched. The persistent copy must exist already.
  static void SetXml(const std::string& name, const std::string& nodePath,
                     const std::string& idName, int id, const std::string& keyName,
                     const std::string& keyValue);
  // The same with `idName` = "id".
  static void SetXml(const std::string& name, const std::string& nodePath, int id,
                     const std::string& keyName, const std::string& keyValue);
  // One change of SetXml's by-id form: `keyName` = `keyValue` on the rows whose "id" is `id`.
  struct RowValue {
    int id;
    std::string keyName;
    std::string keyValue;
  };
  // Makes every change, in order, as the by-id SetXml would, and saves the document once: a
  // screen that writes many rows at a time costs one write, and a kill cannot leave it half done.
  static void SetXml(const std::string& name, const std::string& nodePath,
                     const std::vector<RowValue>& changes);
  // Brings the persistent copy up to date with a newer built-in one: every element under
  // `nodePath` of the built-in copy whose `idName` text no element of the persistent copy has
  // is copied in, after the copy of the element before it (or first), in built-in order.
  // Existing elements stay exactly as they are; the document is saved only when something was
  // added. Seeds the persistent copy when it is missing. Returns how many elements were added.
  static int AddMissingRows(const std::string& name, const std::string& nodePath,
                            const std::string& idName);
  // Sets `keyName` = `keyValue` on every element under `nodePath`, then saves.
  static void SetXml(const std::string& name, const std::string& nodePath,
                     const std::string& keyName, const std::string& keyValue);
  // Lets `edit` change the persistent copy's root element as it likes (rows with children, rows
  // added or taken out), then saves the whole document. Seeds the persistent copy when it is
  // missing; a throw from `edit` saves nothing.
  static void EditXml(const std::string& name, const std::function<void(pugi::xml_node)>& edit);

 private:
  // The text a seeded persistent copy holds: the document serialised with indentation, less
  // its first line (the XML declaration).
  static std::string xmlConvertString(const pugi::xml_document& xmldoc);
};

}  // namespace wf
