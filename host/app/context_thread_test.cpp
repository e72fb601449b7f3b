#include "context_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <stdexcept>
#include <string>

namespace lumbrasa {
namespace {

TEST(ContextThread, RunsTheJobOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stackBytes = 0;
  std::string threadName;
  bool ranOnAnotherThread = false;
  const pthread_t caller = pthread_self();

  runOnContextThread([&] {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stackBytes);
    pthread_attr_destroy(&attributes);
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
