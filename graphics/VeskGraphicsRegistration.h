#pragma once
// Registers the persistent classes of the drawing layer, after the settings.
void RegisterGraphicsClasses();
