#pragma once
// What one beam/column job may hold. A file that gives a larger count is
// refused with its name and the reason before anything is made from it, so
// a damaged count can neither exhaust the memory nor freeze the program.
#include <QString>

// Marks of a job: members, deleted members and ancillary members together.
inline constexpr int kMaxJobMarks = 20000;
inline constexpr int kMaxJobSchedules = 1000;
// The memory a job file's marks may take, so that a file of a few hundred
// kilobytes cannot make gigabytes: about 500 MB, each mark counted at the
// least a mark takes. An empty mark opened takes 13,760 bytes of heap
// (comp_model_open_bench prints it); a mark is counted at 16,000, 16 % more,
// so that a build or platform whose marks take somewhat more stays within
// the bounds stated here: 31,250 marks, more than a job holds, whose count
// then refuses first.
inline constexpr long long kMarkMemoryBytes = 16'000;
inline constexpr long long kMaxJobMarkMemory = 500'000'000;
inline constexpr int kMaxJobMarksInMemory = int(kMaxJobMarkMemory / kMarkMemoryBytes);
// The memory a file's marks may take grows with the file: a file under 1 MB
// makes at most about 200 MB of marks (12,500), one of 2 MB twice that, up
// to the job's bound. A mark saved takes some 10 KB and 60 KB in memory, far
// below 200 bytes of marks for each byte of the file.
inline constexpr long long kSmallFileBytes = 1'000'000;
inline constexpr long long kMarkMemoryPerFileByte = 200;
long long MarksAFileMayMake(long long fileBytes);

// Restraints one spacing rule lays on one span (or on the whole member).
inline constexpr int kMaxRestraintsPerRule = 1000;

// "The file "f" cannot be read: it gives <count> <what>, more than <why>."
// Raises EReadError when count exceeds limit; why names the limit.
void RefuseCountBeyond(const QString& file, long long count, long long limit, const QString& what, const QString& why);
// The same against the job's limit.
inline void RefuseCountBeyondJob(const QString& file, long long count, long long limit, const QString& what) {
  RefuseCountBeyond(file, count, limit, what, QStringLiteral("a job can hold (%1)").arg(limit));
}
// The marks a file gives, against the job's count and the memory they take;
// with the file's size in bytes, also against the memory a file that size
// may make.
void RefuseMarksBeyondJob(const QString& file, long long marks, const QString& what);
void RefuseMarksBeyondJob(const QString& file, long long marks, long long fileBytes, const QString& what);

