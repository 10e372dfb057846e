/*
 * Serialises a mark when a dialog opens and keeps the bytes with its edit flags, then after a
 * cancel lets the flags return only if the mark still serialises to the same bytes.
 */
#include "CompMarkResultsKeeper.h"

#include "VeskCompMember.h"
#include "VeskCompWindData.h"
#include "VeskStream.h"

namespace {
QByteArray MarkBytes(VeskCompMemberClass* member) {
  VeskMemoryStream stream;
  member->SaveIt(stream);
  return stream.data();
}
}  // namespace

CompMarkResultsKeeper::Flags CompMarkResultsKeeper::Read(VeskCompMemberClass* member, VeskObjectClass* part) {
  Flags f;
  f.member = member->saveData;
  f.part = part->saveData;
  if (member->windData()) f.wind = member->windData()->saveData;
  f.memberData = member->memberData;
  f.compData = member->compData;
  return f;
}

void CompMarkResultsKeeper::Write(VeskCompMemberClass* member, VeskObjectClass* part, const Flags& f) {
  member->saveData = f.member;
  part->saveData = f.part;
  if (member->windData()) member->windData()->saveData = f.wind;
  member->memberData = f.memberData;
  member->compData = f.compData;
}

void CompMarkResultsKeeper::Take(VeskCompMemberClass* member, VeskObjectClass* part) {
  p_Taken = member && part;
  if (!p_Taken) return;
  p_Bytes = MarkBytes(member);
  p_Flags = Read(member, part);
}

void CompMarkResultsKeeper::PutBack(VeskCompMemberClass* member, VeskObjectClass* part) const {
  if (!p_Taken || !member || !part) return;
  const Flags now = Read(member, part);
  // p_Bytes was taken with the old flags in the mark, so they must go back in before the
  // comparison; on a mismatch the flags read on entry return.
  Write(member, part, p_Flags);
  if (MarkBytes(member) != p_Bytes) Write(member, part, now);
}
