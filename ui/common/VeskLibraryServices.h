#pragma once
// Connects the library dialogs and the mark windows of this library to the
// program: the save handlers of the timber, steel and concrete, bolt and
// weld libraries (kinds 3, 4, 5, 11, 12: each sorts its library by the
// settings' list order and writes it into the settings' database folder
// through the library's own file saving, which refuses a library that could
// not be read), the treatment editors of the module windows, and the
// revision, status legend and picture windows of the marks. Once; later
// calls change nothing.
namespace VeskLibraryDialogs {
void InstallLibraryServices();
}  // namespace VeskLibraryDialogs
