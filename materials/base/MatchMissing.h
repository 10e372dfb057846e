#pragma once
// A missing-name record: a name a job refers to that a library lacks
// (OrigName) and the library name the user chose in its place (ReplName).
// The libraries keep these records in their files so that an answer given
// once is offered again.
#include <cstdint>

#include "VeskObject.h"

#pragma pack(push, 4)
struct MatchMissingSaveDataType {
  std::int32_t recordSize = 0;
  str80 OrigName{};
  str80 ReplName{};
};
#pragma pack(pop)

class MatchMissingClass : public VeskObjectClass {
  VESK_CLASS(MatchMissingClass)
 public:
  explicit MatchMissingClass(VeskObjectClass* parent);

  QString origName() const { return matchData.OrigName.ToString(); }
  // Stored cut to 80 characters; marks the record modified on a change
  // (compared with case).
  void setOrigName(const QString& value) { SetText(matchData.OrigName, value); }
  QString replName() const { return matchData.ReplName.ToString(); }
  void setReplName(const QString& value) { SetText(matchData.ReplName, value); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MatchMissingSaveDataType matchData;
};

using MatchMissingListClass = VeskOwningList<MatchMissingClass>;

// The entry of a table whose OrigName equals the name ignoring case (the
// first one); with createNew a new entry, made by create, when none does.
template <class T, class Create>
T* FindMatchMissingIn(const VeskOwningList<T>& table, const QString& name, bool createNew, Create create) {
  for (const auto& entry : table)
    if (VeskSameText(entry->origName(), name)) return entry.get();
  return createNew ? create(name) : nullptr;
}
