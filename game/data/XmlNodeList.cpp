/*
 * Ties selected node handles to shared ownership of the document they point into.
 */
#include "game/data/XmlNodeList.h"

#include <utility>

namespace wf {

XmlNodeList::XmlNodeList(std::shared_ptr<pugi::xml_document> document,
                         std::vector<pugi::xml_node> nodes)
    : document_(std::move(document)), nodes_(std::move(nodes)) {}

}  // namespace wf
