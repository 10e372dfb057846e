#include "VeskMessageDialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace {

VeskMsgDlgButtons WithHelp(VeskMsgDlgButtons buttons, const QString& helpKeyword) {
  if (!helpKeyword.trimmed().isEmpty()) buttons |= mbHelp;
  return buttons;
}

VeskMessageRequest Request(const QString& message, VeskMsgDlgType dialogType, VeskMsgDlgButtons buttons,
                           const QString& helpKeyword, int popupMode) {
  VeskMessageRequest r;
  r.DialogType = dialogType;
  r.Text = message;
  r.Buttons = WithHelp(buttons, helpKeyword);
  r.DefaultButton = DefaultMessageButton(buttons);
  r.HelpKeyword = helpKeyword;
  r.PopupMode = popupMode;
  return r;
}

void SetDimmer(VeskMessageRequest& r, QObject* owner, const VeskDimmerSettings* systemData) {
  r.Owner = owner;
  r.Dimmed = true;
  if (systemData) r.SystemData = *systemData;
}

}  // namespace

VeskMsgDlgButtons DefaultMessageButton(VeskMsgDlgButtons buttons) {
  if (buttons.testFlag(mbOK)) return mbOK;
  if (buttons.testFlag(mbYes)) return mbYes;
  return mbRetry;
}

VeskMsgDlgButtons EscapeMessageButton(VeskMsgDlgButtons buttons) {
  if (buttons.testFlag(mbCancel)) return mbCancel;
  if (buttons.testFlag(mbNo)) return mbNo;
  if (buttons.testFlag(mbOK)) return mbOK;
  return {};
}

void ShowMessageDialog(QObject* owner, const VeskDimmerSettings* systemData, const QString& message,
                       const QString& helpKeyword, int popupMode) {
  VeskMessageRequest r = Request(message, VeskMsgDlgType::mtCustom, mbOK, helpKeyword, popupMode);
  SetDimmer(r, owner, systemData);
  r.DimmerIsPopupParent = true;
  r.RepaintMainWindow = true;
  VeskMessages().showDialog(r);
}

void ShowMessageNoDimmer(const QString& message, const QString& helpKeyword, int popupMode) {
  VeskMessageRequest r = Request(message, VeskMsgDlgType::mtCustom, mbOK, helpKeyword, popupMode);
  r.RepaintMainWindow = true;
  VeskMessages().showDialog(r);
}

int MessageDialog(const QString& message, VeskMsgDlgType dialogType, VeskMsgDlgButtons buttons,
                  const QString& helpKeyword, int popupMode) {
  return VeskMessages().showDialog(Request(message, dialogType, buttons, helpKeyword, popupMode));
}

int MessageDialogDimmed(QObject* owner, const VeskDimmerSettings* systemData, const QString& message,
                        VeskMsgDlgType dialogType, VeskMsgDlgButtons buttons, const QString& helpKeyword,
                        int popupMode) {
  VeskMessageRequest r = Request(message, dialogType, buttons, helpKeyword, popupMode);
  SetDimmer(r, owner, systemData);
  return VeskMessages().showDialog(r);
}

int ShowWarningAbortRetryIgnore(const QString& message) {
  VeskMessageRequest r;
  r.DialogType = VeskMsgDlgType::mtWarning;
  r.Text = message;
  r.Caption = QStringLiteral("Warning");
  r.Buttons = mbAbort | mbRetry | mbIgnore;
  r.DefaultButton = mbAbort;  // the platform box's first button
  r.PlatformBox = true;
  return VeskMessages().showDialog(r);
}

int MonitorOfRect(const QList<QRect>& monitors, const QRect& rect) {
  int best = -1;
  qint64 bestArea = 0;
  for (int i = 0; i < monitors.size(); ++i) {
    const QRect overlap = monitors.at(i).intersected(rect);
    if (overlap.isEmpty()) continue;
    const qint64 area = qint64(overlap.width()) * overlap.height();
    if (area > bestArea) {
      best = i;
      bestArea = area;
    }
  }
  return best;
}

int MonitorOfRect(const QRect& rect) {
  QList<QRect> monitors;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    for (const QScreen* screen : QGuiApplication::screens()) monitors.append(screen->geometry());
  return MonitorOfRect(monitors, rect);
}

bool OpenWebPage(const QString& parameters) {
  if (parameters.trimmed().isEmpty()) return false;
  const QUrl url = QUrl::fromUserInput(parameters.trimmed());
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

bool OpenAsTextFile(const QString& fileName) {
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.isFile()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool IsDevelopmentEnvironmentRunning() { return false; }
