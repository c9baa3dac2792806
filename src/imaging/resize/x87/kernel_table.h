// A fifth kernel table, which no build selects: the same slots, computed as the x87 unit would.
#pragma once

#include "imaging/resize/kernel_table.h"

namespace pix {

extern const KernelTable ResizeKernelTable_X87;

}  // namespace pix
