/*
 * Finds out over https whether a newer program version is on offer. CheckVeskUpdate turns the
 * server address it is given into the control file's address, fetches that file, parses it into an
 * offer and compares the offer with the installed version. The stored server address, maker web
 * site and fetch function are process-wide and have no lock; CheckVeskUpdate reads only the fetch
 * function, so a caller passes the server itself. Failures come back as a result plus a text for
 * the user, not as exceptions.
 */
#include "VeskUpdateCheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {
// A control file is a few lines; anything larger is not ours.
constexpr qint64 kControlFileLimit = 64 * 1024;
constexpr int kFetchTimeoutMs = 15000;

QString& UpdateServerStore() {
  static QString address;
  return address;
}
QString& MakerWebSiteStore() {
  static QString address;
  return address;
}

bool IsHttpsUrl(const QUrl& url) {
  return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         !url.host().isEmpty();
}

// Waits in a local event loop, so the call returns only once the reply has finished. Fills body on
// success and error on failure.
bool NetworkFetch(const QUrl& url, QByteArray& body, QString& error) {
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("ZURIruvoz"));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // Counts time without any data moving, not the whole transfer; when it expires the reply is
  // aborted and finishes, which ends the loop below.
  request.setTransferTimeout(kFetchTimeoutMs);
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // abort() also makes the reply finish, now with an error, so an oversized download ends the wait
  // and counts as failed.
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    if (received > kControlFileLimit) reply->abort();
  });
  // Clicks and keys are held back until the loop ends, so the user cannot start a second check
  // from inside this one.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The reply's address is the one reached after redirects, so it is tested again.
  const bool ok = reply->error() == QNetworkReply::NoError && IsHttpsUrl(reply->url());
  if (ok)
    body = reply->read(kControlFileLimit + 1);
  else
    error = reply->errorString();
  reply->deleteLater();
  return ok;
}

VeskUpdateFetch& FetchStore() {
  static VeskUpdateFetch fetch = NetworkFetch;
  return fetch;
}
}  // namespace

void SetVeskUpdateServer(const QString& address) { UpdateServerStore() = address.trimmed(); }
QString VeskUpdateServer() { return UpdateServerStore(); }
void SetVeskMakerWebSite(const QString& address) { MakerWebSiteStore() = address.trimmed(); }
QString VeskMakerWebSite() { return MakerWebSiteStore(); }

// An empty function restores the network fetch, so the store can always be called.
void SetVeskUpdateFetch(VeskUpdateFetch fetch) { FetchStore() = fetch ? std::move(fetch) : NetworkFetch; }

// The offer is reset first but filled as lines are read, so after a false return it may be partly
// filled.
bool ParseVeskUpdateControl(const QByteArray& text, VeskUpdateOffer& offer, QString& error) {
  offer = {};
  if (text.size() > kControlFileLimit) {
    error = QStringLiteral("The update control file is too large.");
    return false;
  }
  const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
  bool signed_ = false;
  bool version = false;
  for (QString line : lines) {
    // Also drops the carriage return of Windows line ends.
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (!signed_) {
      // The first line names the file's kind.
      if (line.compare(QLatin1String("[WebUpdate]"), Qt::CaseInsensitive) != 0) break;
      signed_ = true;
      continue;
    }
    // Splits at the first equals sign, so an address with more of them in its query stays whole.
    const int equals = line.indexOf(u'=');
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const double v = value.toDouble(&ok);
      // Versions are written with two decimals: 3.21 is 321 hundredths.
      if (ok && v > 0 && v < 1000) {
        // Adding 0.5 rounds instead of cutting: 1.15 * 100 gives 114.99999999999999, which would
        // otherwise become 114.
        offer.versionHundredths = int(v * 100.0 + 0.5);
        version = true;
      }
    } else if (key.compare(QLatin1String("Build"), Qt::CaseInsensitive) == 0) {
      // Text that is not a number reads as 0, and negative builds are raised to 0.
      offer.build = std::max(0, value.toInt());
    } else if (key.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0) {
      offer.date = value;
    } else if (key.compare(QLatin1String("Download"), Qt::CaseInsensitive) == 0) {
      offer.downloadPage = QUrl(value, QUrl::StrictMode);
    }
  }
  if (!signed_) {
    error = QStringLiteral("The update control file is not a ZURIruvoz update file.");
    return false;
  }
  if (!version) {
    error = QStringLiteral("The update control file names no version.");
    return false;
  }
  if (!IsHttpsUrl(offer.downloadPage)) {
    error = QStringLiteral("The download page of the update control file is not an https address.");
    return false;
  }
  return true;
}

// The build decides only between equal versions: against 3.21 build 40, 3.22 build 1 is newer but
// 3.20 build 99 is not.
bool IsVeskUpdateNewer(const VeskUpdateOffer& offer, int versionHundredths, int build) {
  if (offer.versionHundredths != versionHundredths) return offer.versionHundredths > versionHundredths;
  return offer.build > build;
}

namespace {
QString UpdateVersionText(int hundredths, int build) {
  return QStringLiteral("Version ") + QString::number(hundredths / 100.0, 'f', 2) + QStringLiteral(" (Build ") +
         QString::number(build) + QStringLiteral(")");
}
}  // namespace

QString VeskUpdateOfferText(const VeskUpdateOffer& offer) {
  QString text = UpdateVersionText(offer.versionHundredths, offer.build);
  if (!offer.date.isEmpty()) text += QStringLiteral(" of ") + offer.date;
  return text;
}

QString VeskInstalledVersionText() { return UpdateVersionText(kVeskVersionHundredths, kVeskBuildNumber); }

QUrl VeskUpdateControlUrl(const QString& server, QString& error) {
  const QString address = server.trimmed();
  if (address.isEmpty()) {
    error = QStringLiteral("No update server has been set, so no update check was made.");
    return {};
  }
  // Without the closing slash, resolved() would replace the last folder of the path with the file
  // name instead of adding to it.
  QUrl url(address.endsWith(u'/') ? address : address + u'/', QUrl::StrictMode);
  if (!IsHttpsUrl(url)) {
    error = QStringLiteral("The update server address \"") + address +
            QStringLiteral("\" is refused: only https addresses are used.");
    return {};
  }
  return url.resolved(QUrl(QString::fromLatin1(kVeskUpdateControlFile)));
}

VeskUpdateCheckResult CheckVeskUpdate(const QString& server, VeskUpdateOffer& offer, QString& error) {
  const QUrl url = VeskUpdateControlUrl(server, error);
  if (url.isEmpty()) return VeskUpdateCheckResult::Failed;
  QByteArray body;
  QString reason;
  if (!FetchStore()(url, body, reason)) {
    error = QStringLiteral("Update control file cannot be found!") + QLatin1Char('\n') + reason;
    return VeskUpdateCheckResult::Failed;
  }
  if (!ParseVeskUpdateControl(body, offer, error)) return VeskUpdateCheckResult::Failed;
  return IsVeskUpdateNewer(offer) ? VeskUpdateCheckResult::NewerAvailable : VeskUpdateCheckResult::UpToDate;
}
