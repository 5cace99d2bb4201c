// The address of the download page: host and version digits joined as they are.

#include <gtest/gtest.h>

#include <string>

#include "launch/launch.h"

namespace {

// The path and query between the host and the version digits, shared by both tests.
const QString kPage = QStringLiteral("/tavorin_download.html?version=");

// Called without arguments, downloadAddress uses the host fixed at build time by
// TAVORIN_DOWNLOAD_HOST; the assert fails first if that macro is empty.
TEST(DownloadAddressTest, ThisVersionAsksForVersion211OnTheConfiguredHost) {
  const QString address = launch::downloadAddress();
  const QString host = QStringLiteral(TAVORIN_DOWNLOAD_HOST);
  ASSERT_FALSE(host.isEmpty());
  EXPECT_EQ(address, QStringLiteral("http://") + host + kPage + QStringLiteral("211"));
}

// One row: the host and the three numbers passed in, and the digits expected after "version=".
struct Joining {
  const char* host;
  int major, minor, revision;
  const char* digits;
};
void PrintTo(const Joining& c, std::ostream* os) {
  *os << c.major << "." << c.minor << "." << c.revision << " on " << c.host;
}

class DownloadAddressJoinTest : public testing::TestWithParam<Joining> {};

// Plain decimal text without separators, filling or leading zeros.
TEST_P(DownloadAddressJoinTest, JoinsTheNumbersWithoutSeparators) {
  const Joining& c = GetParam();
  // The expected address takes the row's host unchanged, so a port such as ":8080" must pass
  // through as it is.
  EXPECT_EQ(
      launch::downloadAddress(QString::fromUtf8(c.host), c.major, c.minor, c.revision),
      QStringLiteral("http://") + QString::fromUtf8(c.host) + kPage + QString::fromUtf8(c.digits));
}

// The rows show that each number is written in full with nothing between them. 1.12.30 gives
// "11230", 0.10.0 gives "0100" (the major 0 stays), and 10.0.5 gives "1005".
INSTANTIATE_TEST_SUITE_P(
    Versions, DownloadAddressJoinTest,
    testing::Values(
        Joining{.host = "www.example.org", .major = 2, .minor = 1, .revision = 1, .digits = "211"},
        Joining{.host = "www.example.org", .major = 0, .minor = 0, .revision = 0, .digits = "000"},
        Joining{
            .host = "www.example.org", .major = 10, .minor = 0, .revision = 5, .digits = "1005"},
        Joining{
            .host = "www.example.org", .major = 1, .minor = 12, .revision = 30, .digits = "11230"},
        Joining{
            .host = "www.example.org", .major = 0, .minor = 10, .revision = 0, .digits = "0100"},
        Joining{
            .host = "www.example.org", .major = 3, .minor = 0, .revision = 100, .digits = "30100"},
        Joining{.host = "downloads.example.net:8080",
                .major = 2,
                .minor = 1,
                .revision = 1,
                .digits = "211"}),
    [](const testing::TestParamInfo<Joining>& tested) {
      // Test names end with the row index because two rows share version 2.1.1. The hosts
      // themselves hold dots and colons, which gtest does not allow in parameter names.
      const Joining& c = tested.param;
      return "V" + std::to_string(c.major) + "_" + std::to_string(c.minor) + "_" +
             std::to_string(c.revision) + "_on" + std::to_string(tested.index);
    });

}  // namespace
