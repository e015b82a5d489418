#pragma once
// The main window's string grids are the suite's (shared/ui/stringgrid.h);
// a class of DAV's own, so that the pages can name it ahead.

#include "dav/core/sale/textgrid.h"
#include "shared/ui/stringgrid.h"

namespace dav {

class StringGrid : public shared::ui::StringGrid {
public:
    using shared::ui::StringGrid::StringGrid;
};

}  // namespace dav
