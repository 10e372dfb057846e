/*
 * Keeps, for each thread, a count of live VeskKeepModifiedFlags guards and a chain of nested
 * journals, of which only the innermost notes cleared objects.
 */
#include "VeskKeepModifiedFlags.h"

#include "VeskObject.h"

namespace {
thread_local int t_KeptModifiedFlags = 0;
thread_local VeskModifiedFlagsJournal* t_Journal = nullptr;
}  // namespace

VeskKeepModifiedFlags::VeskKeepModifiedFlags() { ++t_KeptModifiedFlags; }
VeskKeepModifiedFlags::~VeskKeepModifiedFlags() { --t_KeptModifiedFlags; }

bool VeskModifiedFlagsKept() { return t_KeptModifiedFlags > 0; }

VeskModifiedFlagsJournal::VeskModifiedFlagsJournal() : p_Outer(t_Journal) { t_Journal = this; }

VeskModifiedFlagsJournal::~VeskModifiedFlagsJournal() {
  // Journals must go in reverse order of creation, or t_Journal would be left pointing at a dead
  // one.
  t_Journal = p_Outer;
  // Set directly: putting a flag back is no new change to count or spread.
  for (VeskObjectClass* object : p_Cleared) object->saveData.Modified = true;
}

void VeskNoteModifiedFlagCleared(VeskObjectClass* object) {
  if (t_Journal) t_Journal->p_Cleared.push_back(object);
}
