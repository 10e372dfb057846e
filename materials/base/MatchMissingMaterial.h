#pragma once
// A missing material name with the sub-table of its missing grades.
#include "MatchMissingGrade.h"

class MatchMissingMaterialClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingMaterialClass)
 public:
  explicit MatchMissingMaterialClass(VeskObjectClass* parent);

  // The grade entry whose OrigName equals the name ignoring case (the
  // first); with createNew one is appended when there is none.
  MatchMissingGradeClass* FindMatchMissingGrade(const QString& name, bool createNew);
  // A new entry with no parent and that OrigName, appended.
  MatchMissingGradeClass* CreateAndAddMatchMissingGrade(const QString& name);
  int numberOfGrades() const { return p_Grades.count(); }
  MatchMissingGradeClass* GetGrade(int i) const { return p_Grades.GetItem(i); }  // 1-based

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  MatchMissingGradeListClass p_Grades;
};

// The material tables of the libraries: 1-based, owning.
using MatchMissingMaterialListClass = VeskOwningList<MatchMissingMaterialClass>;
