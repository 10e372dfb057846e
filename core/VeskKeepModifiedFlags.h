#pragma once
// Writing an object's XML counts as saving it and clears its modified flag.
// While a VeskKeepModifiedFlags lives on the thread, writing XML leaves
// every flag as it is: a look at what a save would write is no save.
#include <vector>

class VeskObjectClass;

class VeskKeepModifiedFlags {
 public:
  VeskKeepModifiedFlags();
  ~VeskKeepModifiedFlags();
  VeskKeepModifiedFlags(const VeskKeepModifiedFlags&) = delete;
  VeskKeepModifiedFlags& operator=(const VeskKeepModifiedFlags&) = delete;
};

bool VeskModifiedFlagsKept();

// A save is done only when its file is committed. While a journal lives on
// the thread, the objects whose flag a write clears are noted; unless
// Commit() is called, the journal sets their flags again when it goes, so a
// failed write leaves every edit waiting to be saved.
class VeskModifiedFlagsJournal {
 public:
  VeskModifiedFlagsJournal();
  ~VeskModifiedFlagsJournal();
  VeskModifiedFlagsJournal(const VeskModifiedFlagsJournal&) = delete;
  VeskModifiedFlagsJournal& operator=(const VeskModifiedFlagsJournal&) = delete;

  void Commit() { p_Cleared.clear(); }

 private:
  friend void VeskNoteModifiedFlagCleared(VeskObjectClass* object);
  std::vector<VeskObjectClass*> p_Cleared;
  VeskModifiedFlagsJournal* p_Outer;
};

// Called by a write that clears an object's flag.
void VeskNoteModifiedFlagCleared(VeskObjectClass* object);
