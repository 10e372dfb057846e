#pragma once
// What the load-input tests share: a member stand-in that answers what the
// load input asks of its member, and a job stand-in with a material code.
#include "BeamColumnTestSupport.h"
#include "Variable.h"
#include "VeskCompMemberInterfaces.h"

namespace loads_test {

class LoadMemberStandInClass : public VeskObjectClass, public IVeskCompMemberLoadInput {
 public:
  explicit LoadMemberStandInClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  DesignMethodTypeSet markDesignMethod() const override { return designMethod; }
  MaterialCodeTypeSet materialCodeType() const override { return materialCode; }
  double pitch() const override { return memberPitch; }
  bool isColumn() const override { return column; }
  bool useVeskDLDLoadStructure() const override { return dldStructure; }
  VeskCompTimberProfileClass* currentTimberProfile() const override { return profile; }
  VariableCollectionClass* variableCollection() const override { return const_cast<VariableCollectionClass*>(&variables); }
  QList<int> spanMoistures() const override { return moistures; }

  DesignMethodTypeSet designMethod = dmt_PermissibleStress;
  MaterialCodeTypeSet materialCode = mct_Australia;
  double memberPitch = 0;
  bool column = false;
  bool dldStructure = false;
  VeskCompTimberProfileClass* profile = nullptr;
  VariableCollectionClass variables{this};
  QList<int> moistures;
};

// A job model of the given material code, for the default K1 values.
class LoadJobStandInClass : public beamcolumn_test::TestCompJobClass {
 public:
  explicit LoadJobStandInClass(MaterialCodeTypeSet code) : code(code) {}
  MaterialCodeTypeSet materialCodeType() const override { return code; }
  MaterialCodeTypeSet code;
};

}  // namespace loads_test
