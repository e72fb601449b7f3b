#include "context_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace lumbrasa {
namespace {

// The stack the calling thread has reserved.
std::size_t currentStackBytes() {
#ifdef _WIN32
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  return high - low;
#else
  std::size_t bytes = 0;
  pthread_attr_t attributes;
  pthread_getattr_np(pthread_self(), &attributes);
  pthread_attr_getstacksize(&attributes, &bytes);
  pthread_attr_destroy(&attributes);
  return bytes;
#endif
}

TEST(ContextThread, RunsTheJobOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stackBytes = 0;
  std::string threadName;
  bool ranOnAnotherThread = false;
  const pthread_t caller = pthread_self();

  runOnContextThread([&] {
    stackBytes = currentStackBytes();
    std::array<char, 16> name{};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    threadName = name.data();
    ranOnAnotherThread = !pthread_equal(pthread_self(), caller);
  });

  EXPECT_TRUE(ranOnAnotherThread);
  EXPECT_GE(stackBytes, 8u * 1024 * 1024);
  EXPECT_EQ(threadName, "create-context");
}

TEST(ContextThread, HandsTheJobsFailureBackToTheCallerAfterTheJoin) {
  EXPECT_THROW(runOnContextThread([] { throw std::runtime_error("context failed"); }), std::runtime_error);
}

}  // namespace
}  // namespace lumbrasa
