#pragma once
// Registers the persistent classes of the timber, steel and concrete
// libraries, after the drawing layer.
void RegisterMaterialsClasses();
