#pragma once
// Start-up of the suite's message services: after the QApplication exists,
// messages, questions and progress windows of data and calculation code are
// shown in the system's own windows instead of being recorded headlessly.

// Installs the widget message service and the widget progress-window
// service. Call once, after the QApplication is created.
void InstallWidgetMessageServices();
// Puts the headless services back (before the QApplication goes).
void RemoveWidgetMessageServices();
