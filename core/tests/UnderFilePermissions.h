#pragma once
// A check that needs the file system's permission bits to refuse it (a
// read-only folder, a file nobody may read). A normal user's run makes it
// directly. Root passes the bits by its rights to override them
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), so there the check would prove
// nothing; it runs in a child process that has given those rights up. The
// child stays root, the owner of the test's files and folders, which the
// bits then govern as they govern any user's own files (a switch to another
// user would be refused at the test's private folder before the case).
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace file_permissions_test {
// Gives up this process's rights to pass the permission bits.
inline bool GiveUpOverrideRights() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    const unsigned bit = 1u << (cap % 32);
    data[cap / 32].effective &= ~bit;
    data[cap / 32].permitted &= ~bit;
    data[cap / 32].inheritable &= ~bit;
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}
}  // namespace file_permissions_test

// Runs check where the permission bits hold; its failures are the test's
// (a child's are printed by the child and counted here).
inline void UnderFilePermissions(const std::function<void()>& check) {
  if (::geteuid() != 0) {
    check();
    return;
  }
  const bool failedBefore = ::testing::Test::HasFailure();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "no child process for the check";
  if (child == 0) {
    if (!file_permissions_test::GiveUpOverrideRights()) ::_exit(2);
    check();
    std::fflush(nullptr);
    ::_exit(!failedBefore && ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the check's process ended by signal " << WTERMSIG(status);
  const int failed = WEXITSTATUS(status);
  ASSERT_NE(failed, 2) << "root's rights over the permission bits could not be given up";
  EXPECT_EQ(failed, 0) << "the check under the permission bits failed (its failures above)";
}
