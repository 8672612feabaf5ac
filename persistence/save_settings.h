#pragma once
// Settings of the save files, published in the registry by whoever wants other than the
// defaults; without one the defaults apply.

#include "persistence/nrbf_graph.h"

#include <string>

namespace persistence {

struct SaveSettings {
    // The library name written into every file's library record.
    std::string libraryName = nrbf::kDefaultLibraryName;
};

}  // namespace persistence
