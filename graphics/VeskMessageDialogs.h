#pragma once
// The system's message and question functions. Every message, warning and
// question goes through these; they hand the dialog to the process-wide
// message service (VeskMessages.h), which shows the system's message form in
// the suite and records the message without showing anything in tests and
// other headless runs.
#include <QList>
#include <QRect>
#include <QString>

#include "VeskMessages.h"

class QObject;

// OK when requested, otherwise Yes when requested, otherwise Retry (which
// marks no button when Retry is not requested either).
VeskMsgDlgButtons DefaultMessageButton(VeskMsgDlgButtons buttons);
// The button Escape presses: Cancel when requested, otherwise No when
// requested, otherwise OK when requested; none otherwise.
VeskMsgDlgButtons EscapeMessageButton(VeskMsgDlgButtons buttons);

// A custom-type message with OK (and Help when helpKeyword is not blank),
// over a dimming window when systemData asks for one; the main window is
// repainted afterwards. The most used message function.
void ShowMessageDialog(QObject* owner, const VeskDimmerSettings* systemData, const QString& message,
                       const QString& helpKeyword = QString(), int popupMode = pmAuto);
// The same message without dimming window.
void ShowMessageNoDimmer(const QString& message, const QString& helpKeyword = QString(), int popupMode = pmAuto);
// A dialog of the given type and buttons (Help added when helpKeyword is not
// blank); returns the modal result.
int MessageDialog(const QString& message, VeskMsgDlgType dialogType, VeskMsgDlgButtons buttons,
                  const QString& helpKeyword = QString(), int popupMode = pmAuto);
// MessageDialog while a dimming window covers the owner's window (when
// systemData asks for one). Used for all questions.
int MessageDialogDimmed(QObject* owner, const VeskDimmerSettings* systemData, const QString& message,
                        VeskMsgDlgType dialogType, VeskMsgDlgButtons buttons,
                        const QString& helpKeyword = QString(), int popupMode = pmAuto);
// The platform's own message box, caption "Warning", buttons Abort, Retry and
// Ignore; returns mrAbort, mrRetry or mrIgnore.
int ShowWarningAbortRetryIgnore(const QString& message);

// Index of the monitor whose bounds overlap rect with the largest area (the
// first on a tie); -1 when none overlaps.
int MonitorOfRect(const QList<QRect>& monitors, const QRect& rect);
// The same over the screens of the running application.
int MonitorOfRect(const QRect& rect);

// Opens a web address (or whatever parameters names) with the user's
// browser; false when parameters is blank or nothing could open it.
bool OpenWebPage(const QString& parameters);
// Opens an existing file with the program registered for text files; false
// when the file does not exist or nothing could open it.
bool OpenAsTextFile(const QString& fileName);
// Always false: there is no development environment to detect on this
// platform, so the automatic update check is never skipped for it.
bool IsDevelopmentEnvironmentRunning();
