#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <pugixml.hpp>

namespace wf {

// The elements a read of the XML store selected, together with the fresh document they belong
// to, so the list stays usable after the call that read it (and after its file is deleted).
// Changing the elements changes this in-memory copy only, never a file.
class XmlNodeList {
 public:
  XmlNodeList() = default;
  XmlNodeList(std::shared_ptr<pugi::xml_document> document, std::vector<pugi::xml_node> nodes);

  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  const pugi::xml_node& operator[](std::size_t index) const { return nodes_[index]; }
  std::vector<pugi::xml_node>::const_iterator begin() const { return nodes_.begin(); }
  std::vector<pugi::xml_node>::const_iterator end() const { return nodes_.end(); }

  const std::shared_ptr<pugi::xml_document>& Document() const { return document_; }

 private:
  std::shared_ptr<pugi::xml_document> document_;
  std::vector<pugi::xml_node> nodes_;
};

}  // namespace wf
