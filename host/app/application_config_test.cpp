#include "application_config.h"

#include <gtest/gtest.h>

namespace lumbrasa {
namespace {

// The project version is written once, in CMakeLists.txt; the configuration must not keep its own.
TEST(ApplicationConfig, CarriesTheProjectVersion) {
  EXPECT_EQ(applicationConfig.version, LUMBRASA_PROJECT_VERSION);
  EXPECT_EQ(packageInfo.version, LUMBRASA_PROJECT_VERSION);
}

}  // namespace
}  // namespace lumbrasa
