/*
 * Keeps each XML document as a built-in resource plus a saved file, and does every change as a
 * pass over the whole document: load and check the text, select elements by XPath, alter them,
 * serialise, write the file. GetXml creates the saved file, so it has to run before the SetXml
 * forms, which throw without one unless the data folder has refused a seeding write. EditXml and
 * AddMissingRows go through GetXml themselves and need no earlier read. The set of refused folders
 * is the state kept between calls, and a mutex guards it.
 */
#include "game/data/XmlManager.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/files/Files.h"
#include "game/data/IOUntility.h"

namespace wf {
namespace {

constexpr const char* kIndent = "  ";
constexpr const char* kDefaultIdName = "id";

// Only the path: the folder is made by the first seeding write (CreateFile), so a failed read
// or a refused write leaves nothing behind.
std::string PersistentPath(const std::string& name) {
  // The name comes without an extension: "shop" gives "shop.xml" in the data folder here, while
  // LoadBuiltIn asks the resources for "xml/shop".
  return eng::files::PersistentDataFolder().string() + "/" + name + ".xml";
}

// The data folders that refused a seeding write in this run (read-only, full): the game plays
// on from the built-in copies, and the changes of a document that has no saved copy there are
// dropped, as the one error line about the folder said.
std::mutex unwritableMutex;
// Does not lock by itself: the caller must hold unwritableMutex for as long as it uses the
// returned set.
std::set<std::string>& UnwritableFolders() {
  static std::set<std::string> folders;
  return folders;
}

std::string DataFolder() {
  return eng::files::PersistentDataFolder().string();
}

// Asks about the data folder in use at this moment, so a refusal by one folder does not count
// against another.
bool FolderRefusedWrites() {
  const std::lock_guard lock(unwritableMutex);
  return UnwritableFolders().count(DataFolder()) != 0;
}

// Seeds the persistent copy; a folder that cannot take it is logged once, and the read goes on
// from the built-in copy.
void Seed(const std::string& name, const std::string& path, const std::string& text) {
  try {
    IOUntility::CreateFile(path, text);
  } catch (const eng::Fault& e) {
    // Taken only after the write has failed, so no document is written under the lock.
    const std::lock_guard lock(unwritableMutex);
    // insert reports true only for a folder not yet in the set, which keeps the error to one line
    // however many documents fail to seed there.
    if (UnwritableFolders().insert(DataFolder()).second) {
      eng::log::Error("the data folder '" + DataFolder() + "' cannot be written (" + e.what() +
                      "): the game plays from its built-in documents and nothing will be saved");
    }
    return;
  }
  eng::log::Event("seed", {{"doc", name}});
}

constexpr const char* kBuiltInRemedy = "the shipped resources need repair";
constexpr const char* kSavedRemedy =
    "it is left untouched: fix it, or delete it to start again from the built-in copy";

[[noreturn]] void Refuse(const std::string& origin, const std::string& why,
                         const std::string& remedy) {
  throw eng::Fault("the XML document " + origin + " is malformed: " + why + "; " + remedy);
}

// The limit itself is allowed: 4194304 bytes pass and 4194305 are refused. The wide parameter type
// takes both a file size and a string size unchanged.
void CheckSize(std::uintmax_t bytes, const std::string& origin, const std::string& remedy) {
  if (bytes > XmlManager::kLargestDocument) {
    Refuse(origin,
           std::to_string(bytes) + " bytes, more than " +
               std::to_string(XmlManager::kLargestDocument) + " a document may have",
           remedy);
  }
}

// Stops at the first element deeper than the limit. (The walk itself is iterative.)
class NestingCheck : public pugi::xml_tree_walker {
 public:
  bool for_each(pugi::xml_node& node) override {
    // depth() is 0 for the root element, hence the + 1: an element at level 16 gives 15 + 1 and
    // passes, one at level 17 is too deep. The flag is assigned anew at each element, so the walk
    // has to stop at the first hit or a shallower element would clear it.
    if (node.type() == pugi::node_element) tooDeep = depth() + 1 > XmlManager::kDeepestNesting;
    return !tooDeep;
  }
  bool tooDeep = false;
};

// `remedy` tells the player or designer what brings the document back.
std::shared_ptr<pugi::xml_document> Parse(const std::string& text, const std::string& origin,
                                          const std::string& remedy) {
  // Needed even after LoadPersistent has measured the file: built-in text is measured nowhere
  // else, and the file size may have been unobtainable.
  CheckSize(text.size(), origin, remedy);
  auto doc = std::make_shared<pugi::xml_document>();
  // parse_declaration keeps a leading XML declaration as a node of the document, which the default
  // options would drop.
  const pugi::xml_parse_result result =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
  if (!result) {
    Refuse(origin, std::string(result.description()) + " at byte " + std::to_string(result.offset),
           remedy);
  }
  NestingCheck nesting;
  doc->traverse(nesting);
  if (nesting.tooDeep) {
    Refuse(
        origin,
        "its elements nest deeper than " + std::to_string(XmlManager::kDeepestNesting) + " levels",
        remedy);
  }
  return doc;
}

std::shared_ptr<pugi::xml_document> LoadBuiltIn(const std::string& name) {
  return Parse(eng::Resources::LoadText("xml/" + name), "'xml/" + name + "' (built-in)",
               kBuiltInRemedy);
}

std::shared_ptr<pugi::xml_document> LoadPersistent(const std::string& path) {
  const std::string origin = "'" + path + "'";
  // Measured before it is read: a huge file is never taken into memory.
  std::error_code ec;
  const std::uintmax_t bytes = std::filesystem::file_size(path, ec);
  // A size that cannot be obtained is no failure here; the read goes ahead and Parse checks the
  // length of the text.
  if (!ec) CheckSize(bytes, origin, kSavedRemedy);
  return Parse(eng::files::ReadFile(path), origin, kSavedRemedy);
}

// The elements `nodePath` selects from the root element, in document order.
std::vector<pugi::xml_node> Select(const pugi::xml_document& doc, const std::string& nodePath) {
  pugi::xpath_node_set found;
  try {
    // An absolute path starts at the document whatever the context node is, while a relative one
    // starts at the root element: "/Infos/Info" and "Info" select the same rows under a root named
    // Infos.
    found = doc.document_element().select_nodes(nodePath.c_str());
  } catch (const pugi::xpath_exception& e) {
    throw eng::Fault("bad node path '" + nodePath + "': " + e.what());
  }
  // XPath results come in no guaranteed order until they are sorted.
  found.sort();
  std::vector<pugi::xml_node> elements;
  for (const pugi::xpath_node& hit : found) {
    // A path may also hit attributes or text. An attribute hit has a null node(), so this test
    // drops both kinds.
    if (hit.node().type() == pugi::node_element) elements.push_back(hit.node());
  }
  return elements;
}

// The element is passed by value, but it is only a handle: the change lands in the document it
// belongs to.
void SetAttribute(pugi::xml_node element, const std::string& keyName, const std::string& keyValue) {
  pugi::xml_attribute attribute = element.attribute(keyName.c_str());
  if (!attribute) attribute = element.append_attribute(keyName.c_str());
  attribute.set_value(keyValue.c_str());
}

// The persistent copy to change, or nothing when its folder refused to take it.
std::shared_ptr<pugi::xml_document> LoadForWrite(const std::string& name, const std::string& path) {
  // The file is looked for before the folder's record, so a document that already has a saved copy
  // can still be changed after the folder refused to seed another one. Callers must take the null
  // result as "drop the change".
  if (!IOUntility::isFileExists(path)) {
    if (FolderRefusedWrites()) return nullptr;
    throw eng::Fault("cannot change the document '" + name + "': it has no saved copy at '" + path +
                     "' yet (it is created by the first read)");
  }
  return LoadPersistent(path);
}

void Save(const pugi::xml_document& doc, const std::string& name, const std::string& path) {
  std::ostringstream text;
  // The text is complete in memory before the file is touched. format_no_declaration only holds
  // back the default declaration; one that was parsed with the document is written again.
  doc.save(text, kIndent, pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  IOUntility::CreateFile(path, text.str());
  eng::log::Event("save", {{"doc", name}});
}

}  // namespace

XmlNodeList XmlManager::GetXml(const std::string& name, const std::string& nodePath,
                               bool canDelete) {
  const std::string path = PersistentPath(name);
  std::shared_ptr<pugi::xml_document> doc;
  if (IOUntility::isFileExists(path)) {
    doc = LoadPersistent(path);
  } else {
    doc = LoadBuiltIn(name);
    // Seeding comes before the selection, so a bad node path throws with the saved copy already
    // made.
    Seed(name, path, xmlConvertString(*doc));
  }
  std::vector<pugi::xml_node> elements = Select(*doc, nodePath);
  // Reached only when the selection succeeded, so a bad path never costs the file. On a first read
  // the copy is seeded and then deleted again.
  if (canDelete) IOUntility::DeleteFile(path);
  return XmlNodeList(std::move(doc), std::move(elements));
}

std::shared_ptr<pugi::xml_document> XmlManager::GetXmlDoc(const std::string& name) {
  return LoadBuiltIn(name);
}

void XmlManager::SetXml(const std::string& name, const std::string& nodePath,
                        const std::string& idName, int id, const std::string& keyName,
                        const std::string& keyValue) {
  const std::string path = PersistentPath(name);
  const std::shared_ptr<pugi::xml_document> doc = LoadForWrite(name, path);
  if (!doc) return;
  const std::string idText = std::to_string(id);
  for (pugi::xml_node element : Select(*doc, nodePath)) {
    // Compared as text, not as numbers: id 7 matches "7" but neither "07" nor " 7". A missing
    // attribute reads as "" and matches no id.
    if (idText == element.attribute(idName.c_str()).value()) {
      SetAttribute(element, keyName, keyValue);
    }
  }
  Save(*doc, name, path);
}

void XmlManager::SetXml(const std::string& name, const std::string& nodePath, int id,
                        const std::string& keyName, const std::string& keyValue) {
  SetXml(name, nodePath, kDefaultIdName, id, keyName, keyValue);
}

void XmlManager::SetXml(const std::string& name, const std::string& nodePath,
                        const std::vector<RowValue>& changes) {
  const std::string path = PersistentPath(name);
  const std::shared_ptr<pugi::xml_document> doc = LoadForWrite(name, path);
  if (!doc) return;
  // Selected once, before any change, so a change cannot alter which rows the later ones look at.
  // Their ids are read live, though: after a change sets "id" of row 3 to "4", a following change
  // for id 4 reaches that row as well.
  const std::vector<pugi::xml_node> elements = Select(*doc, nodePath);
  for (const RowValue& change : changes) {
    const std::string idText = std::to_string(change.id);
    for (pugi::xml_node element : elements) {
      if (idText == element.attribute(kDefaultIdName).value()) {
        SetAttribute(element, change.keyName, change.keyValue);
      }
    }
  }
  Save(*doc, name, path);
}

void XmlManager::SetXml(const std::string& name, const std::string& nodePath,
                        const std::string& keyName, const std::string& keyValue) {
  const std::string path = PersistentPath(name);
  const std::shared_ptr<pugi::xml_document> doc = LoadForWrite(name, path);
  if (!doc) return;
  for (pugi::xml_node element : Select(*doc, nodePath)) SetAttribute(element, keyName, keyValue);
  Save(*doc, name, path);
}

void XmlManager::EditXml(const std::string& name, const std::function<void(pugi::xml_node)>& edit) {
  const std::shared_ptr<pugi::xml_document> doc = GetXml(name, "/*", false).Document();
  edit(doc->document_element());
  Save(*doc, name, PersistentPath(name));
}

int XmlManager::AddMissingRows(const std::string& name, const std::string& nodePath,
                               const std::string& idName) {
  XmlNodeList saved = GetXml(name, nodePath, false);
  const std::shared_ptr<pugi::xml_document> builtIn = LoadBuiltIn(name);
  std::map<std::string, pugi::xml_node> byId;
  // When several saved rows share an id, the last one is kept as the anchor for insertions.
  for (const pugi::xml_node& row : saved) byId[row.attribute(idName.c_str()).value()] = row;
  const std::shared_ptr<pugi::xml_document> doc = saved.Document();
  int added = 0;
  pugi::xml_node previous;  // the saved row of the built-in row before, once known
  // With built-in rows 1, 2, 3, 4 and saved rows 1, 4: row 1 becomes the anchor, 2 goes after 1, 3
  // goes after the copy of 2, and 4 is found and becomes the next anchor. A copy seeded just now
  // has every id, so nothing is added.
  for (const pugi::xml_node& row : Select(*builtIn, nodePath)) {
    const std::string id = row.attribute(idName.c_str()).value();
    auto found = byId.find(id);
    if (found != byId.end()) {
      previous = found->second;
      continue;
    }
    pugi::xml_node copy;
    if (previous) {
      copy = previous.parent().insert_copy_after(row, previous);
    } else if (!saved.empty()) {
      // No built-in row so far has a saved counterpart, so this one goes in front: built-in 1, 2
      // with only 2 saved gives 1, 2.
      copy = saved[0].parent().insert_copy_before(row, saved[0]);
    } else {
      // There is no saved row to stand beside, so the copy goes to the end of the root element,
      // and the next ones follow it through the anchor.
      copy = doc->document_element().append_copy(row);
    }
    // Recording the copy makes a second built-in row with the same id count as present, so it is
    // not added twice.
    byId[id] = copy;
    previous = copy;
    ++added;
  }
  if (added > 0) Save(*doc, name, PersistentPath(name));
  return added;
}

std::string XmlManager::xmlConvertString(const pugi::xml_document& xmldoc) {
  // Serialising always writes a declaration first (the document's own, or a default one), so
  // dropping the first line leaves the document starting at its root element.
  std::ostringstream out;
  // Unlike Save, this leaves format_no_declaration out: the cut below relies on a declaration
  // filling the first line.
  xmldoc.save(out, kIndent, pugi::format_indent, pugi::encoding_utf8);
  const std::string text = out.str();
  const std::string::size_type lineEnd = text.find('\n');
  return lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
}

}  // namespace wf
