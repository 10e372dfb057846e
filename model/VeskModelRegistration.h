#pragma once
// Registers the persistent classes of jobs, clients, the common model and
// the member base, after the material libraries.
void RegisterModelClasses();
