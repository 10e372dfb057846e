#include "MemberCopeTaperData.h"

// Not set up yet: the check-point builder fills the span records.
bool UpdateAnalysisSpanData(VeskCompMemberClass&, const VeskSystemDataClass*, LoadAxisTypeSet) { return true; }

void SetMemberCopeTaperData(VeskCompMemberClass&, LoadAxisTypeSet, const VeskSystemDataClass*) {}
