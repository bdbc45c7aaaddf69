#pragma once

#include "data/LoadData.h"

namespace pictureboard {

/// The tests' way to change LoadData's lists, which the program changes only through the start and the
/// stores.
struct LoadDataForTests {
    static LoadedLists& lists() { return LoadData::lists; }
};

}  // namespace pictureboard
