#pragma once
// Putting a dialog's snapshot back marks the mark modified and to be
// calculated again (edits mark their parents on the way up), even when the
// mark ends as it was. The keeper takes the mark's bytes and its own flags
// when the dialog opens; after Cancel has put the snapshot back, a mark that
// is byte for byte as it was with its flags put back keeps them (and its
// results), anything else stays modified and to be calculated.
#include <QByteArray>

#include "VeskCompMember.h"

class CompMarkResultsKeeper {
 public:
  // The part is the object the dialog's snapshot puts back.
  void Take(VeskCompMemberClass* member, VeskObjectClass* part);
  void PutBack(VeskCompMemberClass* member, VeskObjectClass* part) const;

 private:
  // The records an edit changes on its way up: the flags, the date and
  // user of the last edit, the calculation state.
  struct Flags {
    VeskObjectSaveDataType member, part, wind;
    VeskMemberSaveDataType memberData;
    VeskCompMemberSaveDataType compData;
  };
  static Flags Read(VeskCompMemberClass* member, VeskObjectClass* part);
  static void Write(VeskCompMemberClass* member, VeskObjectClass* part, const Flags& flags);
  bool p_Taken = false;
  QByteArray p_Bytes;
  Flags p_Flags;
};
