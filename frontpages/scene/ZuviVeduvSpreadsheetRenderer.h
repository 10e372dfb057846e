#pragma once
// A spreadsheet's printed page as a picture, through LibreOffice without a
// window: our own UNO script opens the workbook read-only with macros off
// in a private profile, applies the preview's choices to the sheets' page
// styles and exports PDF; the page is then rendered at 300 dpi.
#include <QByteArray>
#include <QString>

class ZuviVeduvExcelPreviewClass;

// PNG of the page, or nothing. The process's office (SharedOffice) renders
// it; everything in between lives in a private temporary folder that is
// gone when the call returns. A run is stopped after 60 s, and after the
// office's start limit more when it had to start the office. Without
// LibreOffice the user is told once which package is missing.
QByteArray RenderSpreadsheetPage(const QString& fileName, const ZuviVeduvExcelPreviewClass& preview);
// True when the office and its Python bridge are installed.
bool SpreadsheetRendererAvailable();
// The text of the one message about a missing package.
QString SpreadsheetRendererMissingMessage();
