#include "context_thread.h"

#include <pthread.h>

#include <exception>
#include <memory>

namespace lumbrasa {
namespace {

struct ThreadJob {
  const std::function<void()>& job;
  std::exception_ptr failure;
};

// Exceptions must not leave a pthread start routine, so they travel back through the join.
void* runThreadJob(void* argument) {
  auto& threadJob = *static_cast<ThreadJob*>(argument);
  pthread_setname_np(pthread_self(), contextThreadName);
  try {
    threadJob.job();
  } catch (...) {
    threadJob.failure = std::current_exception();
  }
  return nullptr;
}

struct AttributesDeleter {
  void operator()(pthread_attr_t* attributes) const { pthread_attr_destroy(attributes); }
};

}  // namespace

void runOnContextThread(const std::function<void()>& job) {
  pthread_attr_t attributesStorage;
  if (const int error = pthread_attr_init(&attributesStorage)) {
    throw ContextThreadStartError(error, std::generic_category());
  }
  const std::unique_ptr<pthread_attr_t, AttributesDeleter> attributes(&attributesStorage);
  if (const int error = pthread_attr_setstacksize(attributes.get(), contextThreadStackBytes)) {
    throw ContextThreadStartError(error, std::generic_category());
  }
  ThreadJob threadJob{.job = job, .failure = nullptr};
  pthread_t thread;
  if (const int error = pthread_create(&thread, attributes.get(), runThreadJob, &threadJob)) {
    throw ContextThreadStartError(error, std::generic_category());
  }
  pthread_join(thread, nullptr);
  if (threadJob.failure) std::rethrow_exception(threadJob.failure);
}

}  // namespace lumbrasa
