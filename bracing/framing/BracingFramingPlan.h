#pragma once
// How the rest of the suite reaches the framing plan of a job: the
// beam/column module's finder, and the designed state of the framing spans
// worked out once every model of a job has loaded.
class VeskModelClass;
class VeskSystemDataClass;

// CompFramingPlanOf then gives a job's bracing model (none without one).
void InstallBracingFramingPlanFinder();
// The job's framing spans shown designed and passing from its members.
void UpdateFramingPlanAfterLoading(VeskModelClass* jobModel, VeskSystemDataClass* settings);
