// Containers of simulator type 3 results: a block slot ("PUMPAROUNDS",
// "SIDE EXCHANGERS", "SIDESTRIPPERS") names container objects, and every
// slot value of a container but its "object name" names one results object
// (a pumparound, an exchanger, a side stripper).
//
// Reads only. A slot that is neither a list nor a text, or a container whose
// slots cannot be loaded (or load as lists of different lengths), names
// nothing; nothing is reported.
//
//   for (const std::string& name : side_stripper_containers(tower)) {
//     CvkGenericObject container = open_beside(tower, name);
//     for (const std::string& stripper : container_members(container)) { ... }
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/object_store.h"

namespace tw {

// The block's slot read with inheritance: a list as it is, a text as a
// one-item list, any other value as no containers.
std::vector<std::string> container_names(const CvkValueObject& block, std::string_view slot);

// The tower's side-stripper containers ("SIDESTRIPPERS"). The side strippers,
// their stripping steam and the streams attached to them all take the
// containers from here, so a tower with several containers gets every
// container's strippers everywhere.
std::vector<std::string> side_stripper_containers(const CvkValueObject& tower);

// The non-empty slot values of the container, in slot order, without the
// value of its "object name".
std::vector<std::string> container_members(const CvkValueObject& container);

}  // namespace tw
