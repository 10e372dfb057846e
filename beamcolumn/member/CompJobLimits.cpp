/*
 * Checks the counts a job file gives against fixed limits and throws EReadError with a readable
 * reason. Mark counts pass up to three tests in turn: the job's count, the job's memory, and the
 * memory allowed for the file's size.
 */
#include "CompJobLimits.h"

#include <algorithm>

#include "VeskExceptions.h"

void RefuseCountBeyond(const QString& file, long long count, long long limit, const QString& what, const QString& why) {
  // A count equal to the limit is accepted.
  if (count <= limit) return;
  throw EReadError(QStringLiteral("The file \"%1\" cannot be read: it gives %2 %3, more than %4.")
                       .arg(file)
                       .arg(count)
                       .arg(what, why));
}

void RefuseMarksBeyondJob(const QString& file, long long marks, const QString& what) {
  RefuseCountBeyondJob(file, marks, kMaxJobMarks, what);
  RefuseCountBeyond(file, marks, kMaxJobMarksInMemory, what,
                    QStringLiteral("the memory a job may take holds (about %1 MB, %2 marks)")
                        .arg(kMaxJobMarkMemory / 1'000'000)
                        .arg(kMaxJobMarksInMemory));
}

// A size under 1,000,000 bytes, even 0, counts as that and allows 12,500 marks. From 2,500,000
// bytes the job's 31,250 applies. Between them 2,000,000 bytes gives 2,000,000 * 200 / 16,000 =
// 25,000.
long long MarksAFileMayMake(long long fileBytes) {
  const long long bytes = std::max(fileBytes, kSmallFileBytes);
  // Against the job's bound before the product, which cannot then overflow.
  if (bytes >= kMaxJobMarkMemory / kMarkMemoryPerFileByte) return kMaxJobMarksInMemory;
  return std::min<long long>(kMaxJobMarksInMemory, bytes * kMarkMemoryPerFileByte / kMarkMemoryBytes);
}

void RefuseMarksBeyondJob(const QString& file, long long marks, long long fileBytes, const QString& what) {
  RefuseMarksBeyondJob(file, marks, what);
  const long long limit = MarksAFileMayMake(fileBytes);
  // Adding 500,000 rounds the megabytes to the nearest: 15,432 marks take 246,912,000 bytes, shown
  // as 247.
  RefuseCountBeyond(file, marks, limit, what,
                    QStringLiteral("a file of %1 bytes may make (about %2 MB of marks, %3 marks)")
                        .arg(fileBytes)
                        .arg((limit * kMarkMemoryBytes + 500'000) / 1'000'000)
                        .arg(limit));
}
