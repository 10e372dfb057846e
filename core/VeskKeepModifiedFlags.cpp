#include "VeskKeepModifiedFlags.h"

namespace {
thread_local int t_KeptModifiedFlags = 0;
}  // namespace

VeskKeepModifiedFlags::VeskKeepModifiedFlags() { ++t_KeptModifiedFlags; }
VeskKeepModifiedFlags::~VeskKeepModifiedFlags() { --t_KeptModifiedFlags; }

bool VeskModifiedFlagsKept() { return t_KeptModifiedFlags > 0; }
