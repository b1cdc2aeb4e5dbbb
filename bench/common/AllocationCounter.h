// Counts every heap allocation of a benchmark program (operator new is replaced in the .cpp),
// so a benchmark can prove that its measured loop allocates nothing.
#pragma once

namespace bench {

long AllocationCount();

}  // namespace bench
