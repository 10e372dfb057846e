#pragma once
// The treatments of one material library of the job (0 timber, 1 steel, 2
// concrete): a row per treatment with its name and description. Timber
// and steel print in rows rt_TimberTreatmentSchedule and
// rt_SteelTreatmentSchedule; the viewer shows all three.
#include "VeskJobScheduleTable.h"

class TReportDispatchTable;
class IVeskTreatmentLibrary;

TJobScheduleResult PrintTreatmentSchedule(const TJobScheduleCall& call, TVeskRect& cursor, int materialType);

// "TIMBER TREATMENT", "STEEL TREATMENT" or "CONCRETE TREATMENT".
QString TreatmentScheduleTitle(int materialType);
// The job model's library of the material type; none without one.
IVeskTreatmentLibrary* TreatmentLibraryOf(const VeskModelClass* model, int materialType);
int NumberOfTreatments(const VeskModelClass* model, int materialType);

void RegisterTreatmentScheduleDrawers(TReportDispatchTable& table);
