#pragma once
// Registers the concrete grade, size, shape and material classes.
void RegisterConcreteClasses();
