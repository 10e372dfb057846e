#pragma once
// Whether a newer version of the suite is offered. The check reads a small
// control file of our own ("Zuriruvoz.INF") from the update server, over
// https only; nothing is downloaded or run: "Update" opens the download page
// the control file names in the user's browser. The server is a setting,
// empty by default, and no network is used while it is empty.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

#include "VeskProgramVersion.h"

// The update server's address (a folder holding the control file) and the
// maker's web site; both empty until the suite sets them.
void SetVeskUpdateServer(const QString& address);
QString VeskUpdateServer();
void SetVeskMakerWebSite(const QString& address);
QString VeskMakerWebSite();

inline constexpr char kVeskUpdateControlFile[] = "Zuriruvoz.INF";

// One offer of the control file:
//   [WebUpdate]
//   Version=3.21
//   Build=5301
//   Date=17/12/2026
//   Download=https://.../download.html
struct VeskUpdateOffer {
  int versionHundredths = 0;
  int build = 0;
  QString date;  // dd/mm/yyyy
  QUrl downloadPage;
};

// Reads a control file; false with the reason when it is not one of ours,
// names no version, or its download page is not an https address.
bool ParseVeskUpdateControl(const QByteArray& text, VeskUpdateOffer& offer, QString& error);
// Newer by version, then by build.
bool IsVeskUpdateNewer(const VeskUpdateOffer& offer, int versionHundredths = kVeskVersionHundredths,
                       int build = kVeskBuildNumber);
// "Version 3.21 (Build 5301) of 17/12/2026".
QString VeskUpdateOfferText(const VeskUpdateOffer& offer);
QString VeskInstalledVersionText();

// The control file's address on the server; empty with the reason when the
// server is empty or not an https address.
QUrl VeskUpdateControlUrl(const QString& server, QString& error);

// Fetches an https address into body; false with the reason. Replaceable
// for tests; the default goes through QNetworkAccessManager and follows no
// redirect away from https.
using VeskUpdateFetch = std::function<bool(const QUrl& url, QByteArray& body, QString& error)>;
void SetVeskUpdateFetch(VeskUpdateFetch fetch);

enum class VeskUpdateCheckResult { UpToDate, NewerAvailable, Failed };
// Asks the server; the offer when newer, the reason when failed.
VeskUpdateCheckResult CheckVeskUpdate(const QString& server, VeskUpdateOffer& offer, QString& error);
