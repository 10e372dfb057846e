#pragma once
// Registers the footing classes (after the model's) and the footing row of
// the job table; safe to call more than once.
void RegisterFootingClasses();
