/*
 * Builds one kernel table per processor build at compile time and returns the one for a given
 * build. Each kernel family writes its own slots into a table that starts out empty.
 */
#include "imaging/resize/kernel_table.h"

#include "imaging/resize/cubic/interior.h"
#include "imaging/resize/lanczos/interior.h"
#include "imaging/resize/linear/kernels.h"
#include "imaging/resize/nearest/kernels.h"
#include "imaging/resize/unselected/alt_linear.h"
#include "imaging/resize/unselected/clamped.h"
#include "imaging/resize/unselected/doubles.h"
#include "imaging/resize/unselected/lagrange.h"

namespace pix {
namespace {

template <PixBuild Build>
constexpr KernelTable MakeKernelTable() {
  // Slots start as null pointers, and one that no call below fills stays null.
  KernelTable table;
  // Families added without `Build` put the same kernels into each table.
  AddNearestKernels(table);
  AddLinearKernels<Build>(table);
  AddCubicKernels<Build>(table);
  AddLanczosKernels<Build>(table);

  // No driver selects these.
  AddAltLinearKernels(table);
  AddLagrangeKernels(table);
  AddClampedKernels<Build>(table);
  AddKernelsForDoubles<Build>(table);
  return table;
}

}  // namespace

// The extern declarations in the header give these constants external linkage; constexpr alone
// would make them local to this file.
constexpr KernelTable ResizeKernelTable = MakeKernelTable<PixBuildSse2>();
constexpr KernelTable ResizeKernelTable_Ssse3 = MakeKernelTable<PixBuildSsse3>();
constexpr KernelTable ResizeKernelTable_Sse41 = MakeKernelTable<PixBuildSse41>();
constexpr KernelTable ResizeKernelTable_Avx = MakeKernelTable<PixBuildAvx>();

const KernelTable& KernelTableOf(PixBuild build) {
  // Indexed by the build's numeric value without a range check, so the order must follow PixBuild.
  static constexpr const KernelTable* kTables[] = {&ResizeKernelTable, &ResizeKernelTable_Ssse3,
                                                   &ResizeKernelTable_Sse41,
                                                   &ResizeKernelTable_Avx};
  return *kTables[build];
}

}  // namespace pix
