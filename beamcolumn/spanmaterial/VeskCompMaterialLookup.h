#pragma once
// How the beam/column material choices reach the job's libraries: through
// the material collection of the job model that owns them.
#include <QString>

#include "VeskCommonTypes.h"  // SteelType
#include "TimberTypes.h"

class ConcreteMaterialGradeClass;
class IVeskMaterialLibraries;
class IVeskSteelMaterialLibrary;
class IVeskTimberMaterialLibrary;
class SteelMaterialClass;
class SteelSupportGradeClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskDefaultTSMaterialClass;
class VeskObjectClass;
struct DefaultMaterialDataRecord;

// The material collection of the nearest job model above object; none
// without a job model or when it has no libraries.
IVeskMaterialLibraries* FindModelMaterialCollection(const VeskObjectClass* object);

// The collection's timber and steel libraries; none without collection or
// while the library is not loaded.
IVeskTimberMaterialLibrary* TimberLibraryOf(const IVeskMaterialLibraries* libraries);
IVeskSteelMaterialLibrary* SteelLibraryOf(const IVeskMaterialLibraries* libraries);

// The first material whose name equals name ignoring case; none without a
// collection, for an empty name or when the library lacks it.
TimberMaterialClass* FindTimberMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name);
SteelMaterialClass* FindSteelMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name);

// The library's grade for supports whose name equals name ignoring case;
// none without a collection or library, for an empty name or when absent.
SteelSupportGradeClass* FindSteelSupportGradeByName(const IVeskMaterialLibraries* libraries, const QString& name);
ConcreteMaterialGradeClass* FindConcreteSupportGradeByName(const IVeskMaterialLibraries* libraries,
                                                           const QString& name);

// The timber names (material, code, grade, depth, width) or the steel names
// (material, size as code, grade) of a default material of the settings;
// all empty without one.
void DefaultTimberNamesOf(const VeskDefaultTSMaterialClass* defaults, DefaultMaterialDataRecord& names);
void DefaultSteelNamesOf(const VeskDefaultTSMaterialClass* defaults, DefaultMaterialDataRecord& names);

// The library's first material of the kind; none without one.
TimberMaterialClass* FirstTimberMaterialOfKind(IVeskTimberMaterialLibrary* library, TimberType kind);
SteelMaterialClass* FirstSteelMaterialOfKind(IVeskSteelMaterialLibrary* library, SteelType kind);

// The grade's check for the design method of the member above object (the
// library's own check outside a member): empty when it passes.
QString CheckGradeForMember(const TimberGradeClass& grade, const VeskObjectClass* object);
