#pragma once
// Registers the front-page classes (after the model library's) in the order
// their units name them.
void RegisterFrontPagesClasses();
