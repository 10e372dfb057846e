#pragma once
// Registers the client library, the job, and the job model with its settings.
void RegisterJobClasses();
