/*
 * Turns down the create and open commands through one helper, which shows the message and reports
 * that no job is open.
 */
#include "VeskJobRoad.h"

#include <QFileInfo>

#include "VeskMessageDialogs.h"

QString JobRoadNotAvailableText() {
  return QStringLiteral("Jobs cannot be created or opened in this build of ZURIruvoz yet.\r\n"
                        "Choose \"Open with no job\" to work with the settings and users.");
}

namespace {
bool Refuse() {
  ShowMessageNoDimmer(JobRoadNotAvailableText());
  return false;
}
}  // namespace

bool VeskNoJobRoad::CreateNewJob(QWidget*) { return Refuse(); }
bool VeskNoJobRoad::OpenLastJob(QWidget*, bool) { return Refuse(); }
bool VeskNoJobRoad::OpenJobWithDialog(QWidget*) { return Refuse(); }
bool VeskNoJobRoad::OpenRecentJob(QWidget*, int) { return Refuse(); }

bool VeskNoJobRoad::AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const {
  // The parts are joined as they are: "Jobs/" and "A1" give "Jobs/A1.3VJB".
  const QFileInfo job(dataPath + fileName + QStringLiteral(".3VJB"));
  // A missing file is also not writable, so existence is tested first.
  return job.exists() && !job.isWritable();
}
