#pragma once
// Writing an object's XML counts as saving it and clears its modified flag.
// While a VeskKeepModifiedFlags lives on the thread, writing XML leaves
// every flag as it is: a look at what a save would write is no save.
class VeskKeepModifiedFlags {
 public:
  VeskKeepModifiedFlags();
  ~VeskKeepModifiedFlags();
  VeskKeepModifiedFlags(const VeskKeepModifiedFlags&) = delete;
  VeskKeepModifiedFlags& operator=(const VeskKeepModifiedFlags&) = delete;
};

bool VeskModifiedFlagsKept();
