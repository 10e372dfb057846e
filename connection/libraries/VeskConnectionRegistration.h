#pragma once
// Registers the persistent classes of the connection module, after the job
// model's, and hands the job model the bolt and weld library loaders.
void RegisterConnectionClasses();
