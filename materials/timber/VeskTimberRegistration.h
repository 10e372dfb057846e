#pragma once
// Registers the persistent classes of the timber library; called by
// RegisterMaterialsClasses.
void RegisterTimberClasses();
